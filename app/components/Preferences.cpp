/*
 * Answers the data layer from a document read when first needed, and passes changes on to a
 * SaveWriter. After initialize has registered the callbacks, a set arrives in onSaving and a get
 * in onLoading. A value goes to held_ while a Hold lives, otherwise through store into document_
 * and on to the writer; reads look in held_ first, then in document_. The call to document() has
 * to come before any use of document_ or lockBusy_, because it fills both. Saved matches exist
 * twice: parsed in savedGames_, and as text in the document.
 */
#include "app/components/Preferences.h"

#include <utility>

#include "app/components/DataKey.h"
#include "app/components/GameClock.h"
#include "app/components/MoneyDigest.h"
#include "gx/data/Data.h"
#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"

#ifndef THIRTEEN_FILE_KEY
#error "THIRTEEN_FILE_KEY (the 32-character file key) is a build setting"
#endif

namespace lanterra {
namespace {

using engine::tarn::PointMode;

constexpr const char* kUserMoneyKey = "___0";

Preferences* initialisedStore = nullptr;

// Both parts must match for the value to be sealed: an amount under the same id but another key is
// stored as plain text.
bool isUserMoney(unsigned id, const std::string& key) {
    return id == toId(DataKey::Money) && key == kUserMoneyKey;
}

// An id without a table entry falls back to an empty text. A fallback of "now" is computed at each
// read and not stored, so two reads may give different times.
std::string fallbackText(const DataKeyEntry* entry) {
    if (!entry)
        return {};
    if (entry->fallbackIsNow)
        return std::to_string(GameClock::getInstance().now());
    return std::string(entry->fallback);
}

}  // namespace

Preferences& Preferences::getInstance() {
    static Preferences instance;
    return instance;
}

Preferences& Preferences::current() {
    return initialisedStore != nullptr ? *initialisedStore : getInstance();
}

Preferences::Preferences(std::string savePath) : savePath_(std::move(savePath)) {}

// What is still held belongs to a move whose deal was never saved: it goes
// with it. What was handed to the writer is written before it stops.
Preferences::~Preferences() {
    // Another store may have been initialised since; its registration must survive the end of this
    // one.
    if (initialisedStore == this)
        initialisedStore = nullptr;
}

void Preferences::initialize() {
    if (initialized_)
        return;
    // The callbacks must be in place before loadLastSavedGame, which reads the match texts through
    // gx::get and so comes back into onLoading. They capture this, which holds because the handler
    // is a member and the store cannot be copied.
    handler_ = std::make_unique<gx::DataHandler>(0);
    handler_->setCallback(
        gx::DataHandler::Setter([this](unsigned id, const std::string& key,
                                       const std::string& value) { onSaving(id, key, value); }));
    handler_->setCallback(
        gx::DataHandler::Getter([this](unsigned id, const std::string& key, std::string& value) {
            return onLoading(id, key, value);
        }));
    // Nothing in the game removes stored items; the remover is deliberately inert.
    handler_->setCallback(gx::DataHandler::Remover([](unsigned, const std::string&) {}));
    loadLastSavedGame();
    initialized_ = true;
    initialisedStore = this;
}

SaveWriter& Preferences::writer() const {
    if (!writer_) {
        // When no path was given and no writable folder is found, the writer is built with an
        // empty path: the game then runs from memory and its writes fail with NoFolder.
        std::string path = savePath_;
        if (path.empty()) {
            const std::string folder = stage::FileUtils::getInstance().getWritablePath();
            if (!folder.empty())
                path = folder + SaveFile::FileName;
        }
        writer_ = std::make_unique<SaveWriter>(path, THIRTEEN_FILE_KEY);
    }
    return *writer_;
}

const nlohmann::json& Preferences::document() const {
    // One read serves the whole life of the store, so later changes by other processes are not
    // seen here. A busy lock is not tried again either: the document starts as an empty object and
    // lockBusy_ stays set.
    if (!document_) {
        document_ = writer().open(lockBusy_);
        if (lockBusy_) {
            stage::Log::write(stage::LogLevel::Error, "save",
                              "another program holds the lock of the data folder of " +
                                  writer().getPath() + "; nothing can be read or stored");
        }
    }
    return *document_;
}

// Into memory now, into the file with the writer's next write. While the
// folder's lock was busy at the first read nothing is written: the file's
// contents are unknown, and a write would lose them.
void Preferences::store(const nlohmann::json& members) const {
    // Loads the document if this is the first access; without it the assignment below would
    // dereference an empty optional and lockBusy_ would not yet be known.
    document();
    for (const auto& [key, value] : members.items())
        (*document_)[key] = value;
    if (!lockBusy_)
        writer().submit(members, *document_);
}

// Returns a copy in which held values override stored ones, the same precedence storedText uses.
// Changing the copy does not change the store.
nlohmann::json Preferences::getGameData() const {
    nlohmann::json merged = document();
    for (const auto& [key, value] : held_.items())
        merged[key] = value;
    return merged;
}

// Replaces the whole document instead of merging: the true passed to submit makes members absent
// from the new document disappear from the file too. Held values are left alone and still override
// it on reading. The parameter hides the method of the same name, hence this->.
void Preferences::setGameData(const nlohmann::json& document) const {
    this->document();
    document_ = document;
    if (!lockBusy_)
        writer().submit(document, document, true);
}

bool Preferences::isSaveUnreadable() const {
    // Forces the first read; before it the writer has looked at no file and would report nothing
    // unreadable.
    document();
    return writer().wasUnreadable();
}

SaveWriter::Failure Preferences::getWriteFailure() const {
    return isLockBusy() ? SaveWriter::Failure::Locked : writer().getFailure();
}

bool Preferences::isLockBusy() const {
    document();
    return lockBusy_;
}

void Preferences::flush(const nlohmann::json& members) const {
    store(members);
}

void Preferences::commitHeld() {
    if (held_.empty())
        return;
    // The exchange empties held_ in the same step, so a second call finds nothing to write.
    store(std::exchange(held_, nlohmann::json::object()));
}

void Preferences::writeTogether(const std::function<void()>& writes) {
    {
        // The inner block ends the Hold before commitHeld runs. If writes throws, commitHeld is
        // skipped and what was set so far stays held.
        const Hold hold(*this);
        writes();
    }
    commitHeld();
}

std::optional<std::string> Preferences::storedText(const std::string& fullKey) const {
    const auto heldValue = held_.find(fullKey);
    if (heldValue != held_.end() && heldValue->is_string())
        return heldValue->get<std::string>();
    const auto& stored = document();
    const auto found = stored.find(fullKey);
    if (found == stored.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// A missing amount, a digest that does not open and an opened text that is no LongLong all end in
// UserStartingMoney, so callers get a number in every case.
std::string Preferences::userMoney(const std::string& fullKey) const {
    const auto sealed = storedText(fullKey);
    const auto amount = sealed ? MoneyDigest::open(*sealed) : std::nullopt;
    if (!amount || !isValidText(ValueKind::LongLong, *amount))
        return std::to_string(UserStartingMoney);
    return *amount;
}

void Preferences::onSaving(unsigned id, const std::string& key, const std::string& value) {
    if (isRefusedDataId(id)) {
        STAGE_ASSERT_FAIL();
        return;
    }
    // Id and key are joined without a separator: id 7 with key "___0" becomes "7___0". onLoading
    // must build the same text to find the value.
    const std::string fullKey = std::to_string(id) + key;
    // Sealed before the choice below, so held_ and the document both carry the sealed form and
    // userMoney can open either.
    const std::string text = isUserMoney(id, key) ? MoneyDigest::seal(value) : value;
    if (holds_ > 0) {
        held_[fullKey] = text;
    } else {
        store({{fullKey, text}});
    }
}

bool Preferences::onLoading(unsigned id, const std::string& key, std::string& value) {
    if (isRefusedDataId(id)) {
        STAGE_ASSERT_FAIL();
        return false;
    }
    const std::string fullKey = std::to_string(id) + key;
    if (isUserMoney(id, key)) {
        value = userMoney(fullKey);
        return true;
    }
    const DataKeyEntry* entry = findDataKeyEntry(id);
    const auto stored = storedText(fullKey);
    // A text under an id without a table entry has no kind to be checked against and is returned
    // as stored.
    value = stored && (!entry || isValidText(entry->kind, *stored)) ? *stored : fallbackText(entry);
    return true;
}

// Each set is a write of its own unless a Hold lives, so in Casino mode the match text and its
// running flag reach the file together only under a Hold.
void Preferences::saveGame(PointMode mode, const GameData& data) {
    savedGames_[mode] = std::make_unique<GameData>(data);
    if (mode == PointMode::Casino) {
        gx::set<Data<DataKey::SavedCasinoGame>>(data.toString());
        gx::set<Data<DataKey::CasinoGameRunning>>(true);
    } else {
        gx::set<Data<DataKey::SavedScoreGame>>(data.toString());
    }
}

void Preferences::retireSavedGame(PointMode mode, const std::function<void()>& payout) {
    // The payout's sets and the clearing below are collected under one Hold. Clearing stores an
    // empty text, which loadLastSavedGame does not report as a refused match.
    writeTogether([&] {
        payout();
        savedGames_.erase(mode);
        if (mode == PointMode::Casino) {
            gx::set<Data<DataKey::SavedCasinoGame>>(std::string());
            gx::set<Data<DataKey::CasinoGameRunning>>(false);
        } else {
            gx::set<Data<DataKey::SavedScoreGame>>(std::string());
        }
    });
}

const GameData* Preferences::getLastSavedGame(PointMode mode) const {
    const auto found = savedGames_.find(mode);
    return found == savedGames_.end() ? nullptr : found->second.get();
}

// Needs the registered handler, since the texts come through gx::get. A text that parses replaces
// the match in memory; one that does not leaves savedGames_ as it was.
void Preferences::loadLastSavedGame() {
    const std::pair<PointMode, std::string> stored[] = {
        {PointMode::Score, gx::get<Data<DataKey::SavedScoreGame>>()},
        {PointMode::Casino, gx::get<Data<DataKey::SavedCasinoGame>>()},
    };
    for (const auto& [mode, text] : stored) {
        auto game = std::make_unique<GameData>();
        if (game->parseThirteen(text)) {
            savedGames_[mode] = std::move(game);
        } else if (!text.empty()) {
            keepAside(mode, text);
            refusedGames_.insert(mode);
        }
    }
}

// The next save of this mode writes over the stored text, so it is copied
// out first, under the first number not yet taken; a text already kept (the
// game started again before a new match was saved) is not copied twice.
void Preferences::keepAside(PointMode mode, const std::string& text) const {
    if (getSavePath().empty())
        return;
    const std::string prefix =
        getSavePath() + UnresumableSuffix + (mode == PointMode::Casino ? "chips." : "points.");
    std::error_code error;
    unsigned number = 1;
    // With copies 1 and 2 present and both different from the text, the loop stops at 3. Passing
    // error keeps exists from throwing; a failed check counts as not existing and ends the search.
    for (; std::filesystem::exists(prefix + std::to_string(number), error); ++number) {
        if (stage::FileUtils::readFile(prefix + std::to_string(number)) == text)
            return;
    }
    const std::string aside = prefix + std::to_string(number);
    const bool kept = stage::FileUtils::writeFile(aside, text);
    stage::Log::write(
        stage::LogLevel::Warning, "save",
        kept ? "the saved match was kept as " + aside : "the saved match could not be kept aside");
}

}  // namespace lanterra
