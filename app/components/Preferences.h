#pragma once
// The one store of everything the player keeps between runs. It is the
// storing handler of the data layer (priority 0): every gx::set lands in one
// JSON document of texts that is rewritten to the save file at once, and
// every gx::get is answered from it, with the defaults of the DataKey table.
// Stored texts that do not decode as their type read as the default too.
// The user's chips carry a digest: an edited amount reads as the starting
// 20000. It also keeps the saved match of each scoring mode.
//
// The game uses the process-wide instance; the CLI and the tests make their
// own, each on a file of their choosing (one at a time: two initialised
// stores would both answer).
//
// Other processes (thirteen-cli, a second copy of the game) may write the
// same file: every write takes the folder's data lock, reads the file
// afresh and changes only its own members, so no writer loses another's
// value. Members whose write failed stay pending and go with the next one.
//
// The game writes on a thread of its own (startBackgroundWrites): a change
// is in memory at once and in the file a few milliseconds later. Writes made
// while a Hold lives stay in memory (and read back) until commitHeld puts
// them all into the file in one write: a move's deal, chips and statistics
// reach the disk together or not at all.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/components/GameData.h"
#include "app/components/SaveWriter.h"
#include "gx/data/DataHandler.h"

namespace lanterra {

class Preferences {
public:
    static Preferences& getInstance();
    // The initialised store, the one that answers the data layer (a test's
    // or the CLI's own); the process's instance while none is.
    static Preferences& current();

    // With no path the save file is "thirteen-save.dx" in the writable folder,
    // looked up when it is first needed.
    explicit Preferences(std::string savePath = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Once per process: joins the handler chain and reads the saved matches.
    void initialize();
    bool isInitialized() const { return initialized_; }

    void onSaving(unsigned id, const std::string& key, const std::string& value);
    bool onLoading(unsigned id, const std::string& key, std::string& value);

    void saveGame(engine::tarn::PointMode mode, const GameData& data);
    bool hasSavedGame(engine::tarn::PointMode mode) const { return savedGames_.count(mode) != 0; }
    const GameData* getLastSavedGame(engine::tarn::PointMode mode) const;
    // Forgets the match for this run only; the stored text stays until the next save.
    void clearSavedGame(engine::tarn::PointMode mode) { savedGames_.erase(mode); }
    // A stored match that cannot be resumed is kept aside beside the save
    // ("<save>.unresumable-<mode>.N") and reported once through takeRefusedGames.
    void loadLastSavedGame();
    static constexpr const char* UnresumableSuffix = ".unresumable-";
    // Whether this mode's stored match could not be resumed; false on the next call.
    bool takeRefusedGame(engine::tarn::PointMode mode) { return refusedGames_.erase(mode) != 0; }
    // A match that is over: what it earns (written by payout through the data
    // layer) and the end of its saved game reach the file in one write, so a
    // kill at any moment leaves either both or neither.
    void retireSavedGame(engine::tarn::PointMode mode, const std::function<void()>& payout);

    nlohmann::json getGameData() const;
    void setGameData(const nlohmann::json& document) const;
    void flush(const nlohmann::json& members) const;

    // While one lives, writes wait in memory for commitHeld or dropHeld.
    class Hold {
    public:
        explicit Hold(Preferences& store) : store_(store) { ++store_.holds_; }
        ~Hold() { --store_.holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Preferences& store_;
    };
    Hold holdWrites() { return Hold(*this); }
    // Everything held goes to the file, in one write.
    void commitHeld();
    // Forgets what is held: it belongs to a move that will be played again.
    void dropHeld() { held_ = nlohmann::json::object(); }
    bool hasHeld() const { return !held_.empty(); }
    // Runs `writes`, and puts what they wrote (with anything held before)
    // into the file in one write.
    void writeTogether(const std::function<void()>& writes);

    // From now on the file is written by a thread of its own.
    void startBackgroundWrites() { writer().startThread(); }
    // A write handed to the thread is still under way.
    bool isWriting() const { return writer_ && !writer_->isIdle(); }
    // Waits for the writes under way (each bounded by the lock's patience).
    void finishWrites() const {
        if (writer_)
            writer_->finish();
    }

    const std::string& getSavePath() const { return writer().getPath(); }
    // The save file exists but could not be read; it is moved aside at the next write.
    bool isSaveUnreadable() const;
    // Where the last write moved the unreadable file; empty when it moved nothing.
    std::string getMovedAside() const { return writer().getMovedAside(); }
    // Whether the last write reached the file (the document is kept in memory either way).
    bool isSaved() const { return getWriteFailure() == SaveWriter::Failure::None; }
    SaveWriter::Failure getWriteFailure() const;
    // Another process held the data folder's lock for the whole wait when the
    // store was first read: nothing stored could be read, and nothing is written.
    bool isLockBusy() const;

private:
    SaveWriter& writer() const;
    void store(const nlohmann::json& members) const;
    const nlohmann::json& document() const;
    std::optional<std::string> storedText(const std::string& fullKey) const;
    std::string userMoney(const std::string& fullKey) const;
    void keepAside(engine::tarn::PointMode mode, const std::string& text) const;

    bool initialized_ = false;
    std::unordered_map<engine::tarn::PointMode, std::unique_ptr<GameData>> savedGames_;
    std::unordered_set<engine::tarn::PointMode> refusedGames_;
    std::unique_ptr<gx::DataHandler> handler_;
    std::string savePath_;
    mutable std::unique_ptr<SaveWriter> writer_;
    mutable std::optional<nlohmann::json> document_;
    mutable bool lockBusy_ = false;
    int holds_ = 0;
    nlohmann::json held_ = nlohmann::json::object();
};

}  // namespace lanterra
