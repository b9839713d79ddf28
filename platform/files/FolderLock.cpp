#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace stage {
namespace {

std::string lockPath(const std::string& folder, const char* name) {
    return folder.back() == '/' ? folder + name : folder + "/" + name;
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

FolderLock FolderLock::lockData(const std::string& folder) {
    const int fd = openLockFile(folder, DataLockName);
    if (fd < 0)
        return FolderLock(-1);
    int status;
    do {
        status = ::flock(fd, LOCK_EX);
    } while (status != 0 && errno == EINTR);
    if (status != 0) {
        ::close(fd);
        return FolderLock(-1);
    }
    return FolderLock(fd);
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
