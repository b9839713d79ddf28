#pragma once
// Advisory locks on the per-user data folder, so that the game, a second
// copy of it and thirteen-cli never lose one another's values.
//
// The data lock guards every read-modify-write of a stored file: take it,
// read the file afresh, change it, write it, let it go. It is held only for
// the few milliseconds of one write, so a holder that keeps it longer is
// stuck or hostile: the wait for it is bounded (it says so on stderr after a
// second), and a stop request (SIGTERM, SIGINT) ends it at once.
// The instance lock is held by the game for its whole life; a second game
// tries it without waiting and gives up. The two are separate files, so a
// running game never holds off the CLI.
//
// Both are flock(2) locks on a small file in the folder: the kernel lets
// them go when the holder exits or is killed, so a crash never leaves the
// folder locked. A lock file that cannot be made (a read-only folder, an
// empty folder name) holds nothing; the writes there fail anyway, and say so.
#include <chrono>
#include <optional>
#include <string>

namespace stage {

class FolderLock {
public:
    static constexpr const char* DataLockName = "thirteen-data.lock";
    static constexpr const char* InstanceLockName = "thirteen-instance.lock";

    // How long lockData waits by default; THIRTEEN_LOCK_PATIENCE (whole
    // seconds) sets another.
    static constexpr std::chrono::milliseconds DefaultPatience{10000};
    static constexpr const char* PatienceVariable = "THIRTEEN_LOCK_PATIENCE";
    static std::chrono::milliseconds patience();

    // Waits until this process holds the data lock of `folder`, at most
    // `patience`, and no longer once a stop is requested.
    static FolderLock lockData(const std::string& folder,
                               std::chrono::milliseconds patience = FolderLock::patience());
    // The instance lock of `folder` without waiting; nothing when another
    // process holds it.
    static std::optional<FolderLock> tryLockInstance(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_), busy_(other.busy_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { release(); }

    // False when the lock file could not be made (then nothing is excluded).
    bool isHeld() const { return fd_ >= 0; }
    // Another process held the lock for the whole wait (or a stop came first).
    bool isBusy() const { return busy_; }

private:
    explicit FolderLock(int fd, bool busy = false) : fd_(fd), busy_(busy) {}
    static int openLockFile(const std::string& folder, const char* name);
    void release();

    int fd_ = -1;
    bool busy_ = false;
};

}  // namespace stage
