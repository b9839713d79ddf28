#pragma once
// Puts the store's document into the save file; in the game on a thread of
// its own, so that a frame never waits for the disk.
//
// The store hands over the members it changed, with its whole document. A
// write takes the folder's data lock, reads the file afresh (another process
// may have written it since), lays every member not yet written over it and
// replaces the file in one atomic write. Hand-overs that arrive while a write
// is under way go together in the next one: there is one write in flight at
// most, and never a write of part of a hand-over. Members whose write failed
// stay, and go with the next write.
//
// Without the thread (the CLI, tests) a hand-over is written before submit
// returns.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/components/SaveFile.h"

namespace lanterra {

class SaveWriter {
public:
    // Why the last write did not reach the file; None after one that did.
    enum class Failure { None, NoFolder, NotAFile, DiskFull, ReadOnly, Locked, Other };

    SaveWriter(std::string path, std::string key);
    // Writes what is still to write, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The stored document, read under the data lock once the temporaries of
    // killed writes are gone. `busy` when another process held the lock
    // for the whole wait (the document is then empty).
    nlohmann::json open(bool& busy);

    void startThread();
    // `changed` are the members of `whole` (the store's document after the
    // change) to write; with `replace` the file becomes `whole` alone.
    void submit(const nlohmann::json& changed, const nlohmann::json& whole, bool replace = false);
    // Every hand-over so far has been tried (written, or failed).
    bool isIdle() const;
    // Waits until it is.
    void finish();

    bool isSaved() const;
    Failure getFailure() const;
    const std::string& getPath() const { return path_; }
    bool wasUnreadable();
    std::string getMovedAside();

private:
    void run();
    void writePending();
    Failure write(const nlohmann::json& changed, const nlohmann::json& whole, bool replace);

    const std::string path_;

    // Guards the hand-overs and the outcome.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable tried_;
    nlohmann::json pending_ = nlohmann::json::object();  // members not yet in the file
    nlohmann::json whole_ = nlohmann::json::object();
    bool replace_ = false;
    std::uint64_t submitted_ = 0;
    std::uint64_t written_ = 0;  // the last hand-over tried
    Failure failure_ = Failure::None;
    bool stopping_ = false;

    // The file is touched by one writer at a time: the thread, or open().
    std::mutex fileMutex_;
    SaveFile file_;
    std::thread thread_;
};

}  // namespace lanterra
