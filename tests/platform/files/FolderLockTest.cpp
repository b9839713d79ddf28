/*
 * Checks the two locks of a folder, one for the running instance and one for its data, within this
 * process and between processes. A lock lasts as long as its FolderLock object. The other side is
 * either a short-lived child that only tries the lock, or a LockHolder that keeps it until it is
 * released.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/base/StopRequest.h"
#include "platform/files/FolderLock.h"
#include "tests/platform/files/TemporaryFolder.h"
#include "tests/support/LockHolder.h"

namespace stage {
namespace {

// Whether a separate process finds the instance lock of `folder` free.
bool freeInAnotherProcess(const std::string& folder) {
    // The child leaves through _exit, so it runs no exit handlers or destructors copied from the
    // test process and flushes no output twice. Its exit status carries the answer: 0 when the
    // lock was free.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(FolderLock::tryLockInstance(folder) ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that ended by a signal counts as not having found the lock free.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLockTest, OneInstanceAtATime) {
    testing::TemporaryFolder folder;
    {
        auto first = FolderLock::tryLockInstance(folder.path());
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->isHeld());
        // A second try is refused within the same process too, not only from another one.
        EXPECT_FALSE(FolderLock::tryLockInstance(folder.path()));
        EXPECT_FALSE(freeInAnotherProcess(folder.path()));
        // The data lock is another file: the running game never holds off a write.
        EXPECT_TRUE(FolderLock::lockData(folder.path()).isHeld());
    }
    // The first lock ended with the scope above, so both the other process and this one can take
    // it now.
    EXPECT_TRUE(freeInAnotherProcess(folder.path()));
    EXPECT_TRUE(FolderLock::tryLockInstance(folder.path()));
}

TEST(FolderLockTest, AKilledHolderLeavesTheFolderFree) {
    testing::TemporaryFolder folder;
    ::testing::LockHolder holder([&] { return FolderLock::tryLockInstance(folder.path()); });
    EXPECT_TRUE(holder.held());
    EXPECT_FALSE(FolderLock::tryLockInstance(folder.path()));
    holder.release();
    EXPECT_TRUE(FolderLock::tryLockInstance(folder.path()));
}

TEST(FolderLockTest, AFolderThatCannotHoldALockHoldsNothing) {
    testing::TemporaryFolder folder;
    const std::string missing = folder.file("gone");
    EXPECT_FALSE(FolderLock::lockData(missing).isHeld());
    EXPECT_FALSE(FolderLock::lockData("").isHeld());
    auto instance = FolderLock::tryLockInstance(missing);
    // There are two kinds of failure. An empty result means that someone else has the lock; a
    // result that is not held means that no lock could be made here. A caller must look at isHeld
    // to tell the second from success.
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->isHeld());
}

// Another process holds the data lock and never lets it go: the wait ends,
// after its patience or at once when a stop is requested, holding nothing.
TEST(FolderLockTest, AHeldDataLockIsWaitedForABoundedTime) {
    testing::TemporaryFolder folder;
    ::testing::LockHolder holder([&] { return FolderLock::lockData(folder.path()); });
    ASSERT_TRUE(holder.held());
    struct Case {
        const char* what;
        std::chrono::milliseconds patience;
        bool stop;
    };
    // The last case would hold up the run for an hour if the stop request did not cut the wait
    // short.
    const Case cases[] = {
        {"no patience", std::chrono::milliseconds(0), false},
        {"a little patience", std::chrono::milliseconds(60), false},
        {"a stop requested during a long wait", std::chrono::hours(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stop)
            StopRequest::request();
        const FolderLock lock = FolderLock::lockData(folder.path(), c.patience);
        // Cleared before the checks, because the request is shared by the process and would cut
        // short later waits as well.
        StopRequest::clear();
        EXPECT_FALSE(lock.isHeld());
        EXPECT_TRUE(lock.isBusy());
    }
    holder.release();
    // Even with no patience one attempt is made, and a free lock is taken.
    const FolderLock free = FolderLock::lockData(folder.path(), std::chrono::milliseconds(0));
    EXPECT_TRUE(free.isHeld());
    EXPECT_FALSE(free.isBusy());
}

TEST(FolderLockTest, ThePatienceComesFromTheEnvironment) {
    struct Case {
        const char* text;
        std::chrono::milliseconds patience;
    };
    // The value is in whole seconds and must be a number from start to end: "2x" is not read as 2,
    // and a negative number is refused. "0" is valid and means not waiting, so it does not fall
    // back to the default.
    const Case cases[] = {
        {"3", std::chrono::seconds(3)},      {"0", std::chrono::seconds(0)},
        {"", FolderLock::DefaultPatience},   {"soon", FolderLock::DefaultPatience},
        {"-1", FolderLock::DefaultPatience}, {"2x", FolderLock::DefaultPatience},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ::setenv(FolderLock::PatienceVariable, c.text, 1);
        EXPECT_EQ(FolderLock::patience(), c.patience);
    }
    ::unsetenv(FolderLock::PatienceVariable);
    EXPECT_EQ(FolderLock::patience(), FolderLock::DefaultPatience);
}

}  // namespace
}  // namespace stage
