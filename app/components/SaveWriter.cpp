/*
 * Merges submitted changes into the save file, on the caller's thread or, after startThread, on
 * its own. submit gathers members in pending_ and raises submitted_; writePending copies that
 * state, writes it and sets written_ to the number it covered. mutex_ guards this shared state and
 * is released during disk work, so submit need not wait for the disk, while fileMutex_ guards
 * file_. Between processes the folder lock does the same, held from reading the file until it is
 * written.
 */
#include "app/components/SaveWriter.h"

#include <filesystem>

#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/FolderLock.h"

namespace lanterra {
namespace {

constexpr const char* kTag = "save";

stage::FolderLock lockFolder(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // Without a save path there is nothing to lock; a bare file name lives in ".".
    return stage::FolderLock::lockData(path.empty() || !folder.empty() ? folder : ".");
}

SaveWriter::Failure failureOf(SaveFile::Failure failure) {
    switch (failure) {
        case SaveFile::Failure::None:
            return SaveWriter::Failure::None;
        case SaveFile::Failure::NoFolder:
            return SaveWriter::Failure::NoFolder;
        case SaveFile::Failure::NotAFile:
            return SaveWriter::Failure::NotAFile;
        case SaveFile::Failure::DiskFull:
            return SaveWriter::Failure::DiskFull;
        case SaveFile::Failure::ReadOnly:
            return SaveWriter::Failure::ReadOnly;
        case SaveFile::Failure::Other:
            break;
    }
    return SaveWriter::Failure::Other;
}

}  // namespace

SaveWriter::SaveWriter(std::string path, std::string key)
    : path_(path), file_(std::move(path), std::move(key)) {}

SaveWriter::~SaveWriter() {
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Queued changes are not lost: run tests for unwritten work after waking and returns once
    // there is none, so join waits for the last write.
    wake_.notify_one();
    thread_.join();
}

nlohmann::json SaveWriter::open(bool& busy) {
    std::lock_guard fileLock(fileMutex_);
    const auto lock = lockFolder(path_);
    // On a busy lock the file is not touched, and the empty object returned says nothing about its
    // contents; callers must look at busy.
    busy = lock.isBusy();
    if (busy)
        return nlohmann::json::object();
    // Under the lock no write is half-way, so every temporary left is a killed one's.
    if (const int removed = stage::FileUtils::removeStaleTemporaries(path_)) {
        stage::Log::write(
            stage::LogLevel::Warning, kTag,
            "removed " + std::to_string(removed) + " temporary files of interrupted writes");
    }
    return file_.read();
}

void SaveWriter::startThread() {
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
}

void SaveWriter::submit(const nlohmann::json& changed, const nlohmann::json& whole, bool replace) {
    {
        std::lock_guard lock(mutex_);
        // Later values overwrite earlier ones of the same key, so several submits before a write
        // cost one write.
        for (const auto& [key, value] : changed.items())
            pending_[key] = value;
        whole_ = whole;
        // Stays set until a write succeeds, so a later ordinary submit cannot turn a waiting
        // replacement into a merge.
        replace_ = replace_ || replace;
        ++submitted_;
    }
    if (thread_.joinable()) {
        wake_.notify_one();
    } else {
        writePending();
    }
}

bool SaveWriter::isIdle() const {
    std::lock_guard lock(mutex_);
    // written_ counts attempts, failed ones included: idle does not mean saved, which getFailure
    // tells.
    return written_ == submitted_;
}

void SaveWriter::finish() {
    std::unique_lock lock(mutex_);
    tried_.wait(lock, [this] { return written_ == submitted_; });
}

bool SaveWriter::isSaved() const {
    return getFailure() == Failure::None;
}

SaveWriter::Failure SaveWriter::getFailure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

bool SaveWriter::wasUnreadable() {
    std::lock_guard fileLock(fileMutex_);
    return file_.wasUnreadable();
}

std::string SaveWriter::getMovedAside() {
    std::lock_guard fileLock(fileMutex_);
    return file_.getMovedAside();
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition also catches a submit whose notification came while the thread was busy
        // writing and not waiting.
        wake_.wait(lock, [this] { return stopping_ || written_ != submitted_; });
        if (written_ == submitted_)
            return;
        // writePending locks mutex_ itself, so holding it here would deadlock.
        lock.unlock();
        writePending();
        lock.lock();
    }
}

// One write of everything handed over so far.
void SaveWriter::writePending() {
    std::unique_lock lock(mutex_);
    const nlohmann::json changed = pending_;
    const nlohmann::json whole = whole_;
    const bool replace = replace_;
    // Remembers which submits this write covers. If it is 5 and a sixth arrives during the write,
    // written_ becomes 5, differs from submitted_, and run goes round again.
    const std::uint64_t number = submitted_;
    lock.unlock();
    Failure failure;
    {
        std::lock_guard fileLock(fileMutex_);
        failure = write(changed, whole, replace);
    }
    lock.lock();
    if (failure == Failure::None) {
        // What changed again meanwhile is still to write.
        for (const auto& [key, value] : changed.items()) {
            const auto found = pending_.find(key);
            // If "a" was written as "1" but has become "2" meanwhile, the values differ and "a"
            // stays pending.
            if (found != pending_.end() && *found == value)
                pending_.erase(found);
        }
        replace_ = replace_ && number != submitted_;
    }
    failure_ = failure;
    // Advances after a failure too, so finish does not wait for ever and the thread does not retry
    // in a tight loop; the members still in pending_ wait for the next submit.
    written_ = number;
    tried_.notify_all();
}

SaveWriter::Failure SaveWriter::write(const nlohmann::json& changed, const nlohmann::json& whole,
                                      bool replace) {
    const auto lock = lockFolder(path_);
    if (lock.isBusy()) {
        stage::Log::write(stage::LogLevel::Error, kTag,
                          "another program holds the lock of " + path_ + "; not written");
        return Failure::Locked;
    }
    // Read again under the lock to pick up other processes' changes: a file with a=1, b=2 and a
    // change b=3 becomes a=1, b=3. It also refreshes the state by which file_ decides whether to
    // move the old file aside.
    nlohmann::json merged = file_.read();
    // A file that holds no save (missing, unreadable) gets the whole document.
    if (replace || file_.getFound() != SaveFile::Found::Save) {
        merged = whole;
    } else {
        for (const auto& [key, value] : changed.items())
            merged[key] = value;
    }
    return file_.write(merged) ? Failure::None : failureOf(file_.getFailure());
}

}  // namespace lanterra
