#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/core/base/Log.h"
#include "platform/core/base/StopRequest.h"

namespace stage {
namespace {

// Short enough that a stop is answered at once, long enough to cost nothing.
constexpr std::chrono::milliseconds RetryInterval{20};
constexpr std::chrono::milliseconds NoticeAfter{1000};

std::string lockPath(const std::string& folder, const char* name) {
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool tryLock(int fd, bool& taken) {
    int status;
    do {
        status = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (status != 0 && errno == EINTR && !StopRequest::isRequested());
    taken = status != 0 && errno == EWOULDBLOCK;
    return status == 0;
}

}  // namespace

int FolderLock::openLockFile(const std::string& folder, const char* name) {
    // No folder (no writable one was found) holds no lock.
    if (folder.empty())
        return -1;
    const std::string path = lockPath(folder, name);
    // Close-on-exec: a child process (the CLI's match jobs) must not keep the lock alive.
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

std::chrono::milliseconds FolderLock::patience() {
    const char* text = std::getenv(PatienceVariable);
    if (text == nullptr || *text == '\0')
        return DefaultPatience;
    char* end = nullptr;
    const long seconds = std::strtol(text, &end, 10);
    if (*end != '\0' || seconds < 0 || seconds > 24 * 3600) {
        Log::write(LogLevel::Warning, "files",
                   std::string(PatienceVariable) + " is not a number of seconds; waiting " +
                       std::to_string(DefaultPatience.count() / 1000) + " s");
        return DefaultPatience;
    }
    return std::chrono::seconds(seconds);
}

// Polled rather than blocking, so that the wait has an end and a stop request
// is seen however the signal arrived.
FolderLock FolderLock::lockData(const std::string& folder, std::chrono::milliseconds patience) {
    const int fd = openLockFile(folder, DataLockName);
    if (fd < 0)
        return FolderLock(-1);
    const auto start = std::chrono::steady_clock::now();
    bool told = false;
    for (;;) {
        bool taken = false;
        if (tryLock(fd, taken))
            return FolderLock(fd);
        const auto waited = std::chrono::steady_clock::now() - start;
        if (!taken || waited >= patience || StopRequest::isRequested()) {
            ::close(fd);
            return FolderLock(-1, taken);
        }
        if (!told && waited >= NoticeAfter) {
            told = true;
            Log::write(
                LogLevel::Warning, "files",
                "waiting for another program to let go of " + lockPath(folder, DataLockName));
        }
        std::this_thread::sleep_for(RetryInterval);
    }
}

std::optional<FolderLock> FolderLock::tryLockInstance(const std::string& folder) {
    const int fd = openLockFile(folder, InstanceLockName);
    if (fd < 0)
        return FolderLock(-1);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        if (taken)
            return std::nullopt;
        return FolderLock(-1);
    }
    return FolderLock(fd);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        busy_ = other.busy_;
        other.fd_ = -1;
    }
    return *this;
}

void FolderLock::release() {
    if (fd_ >= 0) {
        // Closing the last descriptor of the open file lets the flock go.
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace stage
