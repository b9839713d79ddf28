#pragma once
// Advisory locks on the per-user data folder, so that the game, a second
// copy of it and thirteen-cli never lose one another's values.
//
// The data lock guards every read-modify-write of a stored file: take it,
// read the file afresh, change it, write it, let it go. It waits for the
// other holder, and is held only for the few milliseconds of one write.
// The instance lock is held by the game for its whole life; a second game
// tries it without waiting and gives up. The two are separate files, so a
// running game never holds off the CLI.
//
// Both are flock(2) locks on a small file in the folder: the kernel lets
// them go when the holder exits or is killed, so a crash never leaves the
// folder locked. A lock file that cannot be made (a read-only folder, an
// empty folder name) holds nothing; the writes there fail anyway, and say so.
#include <optional>
#include <string>

namespace stage {

class FolderLock {
public:
    static constexpr const char* DataLockName = "thirteen-data.lock";
    static constexpr const char* InstanceLockName = "thirteen-instance.lock";

    // Waits until this process holds the data lock of `folder`.
    static FolderLock lockData(const std::string& folder);
    // The instance lock of `folder` without waiting; nothing when another
    // process holds it.
    static std::optional<FolderLock> tryLockInstance(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { release(); }

    // False when the lock file could not be made (then nothing is excluded).
    bool isHeld() const { return fd_ >= 0; }

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    static int openLockFile(const std::string& folder, const char* name);
    void release();

    int fd_ = -1;
};

}  // namespace stage
