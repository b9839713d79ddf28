#pragma once
// The last finished deals, kept for the replay, in a file of their own
// beside the save ("thirteen-deals.dx", scrambled like it) and under the
// same discipline: every write takes the folder's lock and replaces the
// file atomically, a file that cannot be read is moved aside at the next
// write instead of being written over, and the game writes on a thread of
// its own so that a frame never waits for the disk.
//
// The newest `Capacity` deals are kept; adding one more drops the oldest.
// Each deal is kept as it was stored: one that does not read as a record
// stays in the file (and in its place in the order) and is reported when it
// is asked for.
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/components/DealRecord.h"
#include "app/components/SaveWriter.h"

namespace lanterra {

class DealArchive {
public:
    static constexpr const char* FileName = "thirteen-deals.dx";
    static constexpr std::size_t Capacity = 50;

    // The game's archive, beside the game's save file.
    static DealArchive& getInstance();

    // With no path the file is beside the current store's save file, looked
    // up when it is first needed.
    explicit DealArchive(std::string path = {});
    DealArchive(const DealArchive&) = delete;
    DealArchive& operator=(const DealArchive&) = delete;

    void add(const DealRecord& record);
    std::size_t size() const { return deals().size(); }
    // The deal `back` deals before the newest (0 is the newest); none, with
    // the reason in `error`, when there is no such deal or it does not read.
    std::optional<DealRecord> get(std::size_t back, std::string& error) const;

    // Reads the file now (at start-up: the end of a deal never waits for the
    // disk), and from then on writes it on a thread of its own.
    void startBackgroundWrites() {
        deals();
        writer().startThread();
    }
    void finishWrites() const {
        if (writer_)
            writer_->finish();
    }

    const std::string& getPath() const { return writer().getPath(); }
    // The file exists but could not be read; it is moved aside at the next write.
    bool isUnreadable() const;
    // Where the last write moved the unreadable file; empty when it moved nothing.
    std::string getMovedAside() const { return writer().getMovedAside(); }
    bool isSaved() const { return writer().isSaved(); }
    // Another process held the folder's lock for the whole wait at the first
    // read: nothing could be read, and nothing is written.
    bool isLockBusy() const;

private:
    SaveWriter& writer() const;
    const nlohmann::json& deals() const;

    std::string path_;
    mutable std::unique_ptr<SaveWriter> writer_;
    mutable std::optional<nlohmann::json> document_;
    mutable bool lockBusy_ = false;
};

}  // namespace lanterra
