#include "app/components/Preferences.h"

#include <filesystem>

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

bool isUserMoney(unsigned id, const std::string& key) {
    return id == toId(DataKey::Money) && key == kUserMoneyKey;
}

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

Preferences::Preferences(std::string savePath) : savePath_(std::move(savePath)) {}

void Preferences::initialize() {
    if (initialized_)
        return;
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
}

SaveFile& Preferences::file() const {
    if (!file_) {
        std::string path = savePath_;
        if (path.empty()) {
            const std::string folder = stage::FileUtils::getInstance().getWritablePath();
            if (!folder.empty())
                path = folder + SaveFile::FileName;
        }
        file_.emplace(path, THIRTEEN_FILE_KEY);
    }
    return *file_;
}

stage::FolderLock Preferences::lockFolder() const {
    const std::string& path = file().getPath();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // Without a save path there is nothing to lock; a bare file name lives in ".".
    return stage::FolderLock::lockData(path.empty() || !folder.empty() ? folder : ".");
}

const nlohmann::json& Preferences::document() const {
    if (!document_) {
        const auto lock = lockFolder();
        // Under the lock no write is half-way, so every temporary left is a killed one's.
        if (const int removed = stage::FileUtils::removeStaleTemporaries(file().getPath())) {
            stage::Log::write(
                stage::LogLevel::Warning, "save",
                "removed " + std::to_string(removed) + " temporary files of interrupted writes");
        }
        document_ = file().read();
    }
    return *document_;
}

// The file as another writer may have left it, with what this process has
// not yet managed to write; the memory's document when the file holds no save.
nlohmann::json Preferences::reread() const {
    nlohmann::json fresh = file().read();
    if (file().getFound() != SaveFile::Found::Save)
        return *document_;
    for (const auto& [key, value] : pending_.items())
        fresh[key] = value;
    return fresh;
}

void Preferences::commit(nlohmann::json document) const {
    saved_ = file().write(document);
    if (saved_)
        pending_ = nlohmann::json::object();
    document_ = std::move(document);
}

nlohmann::json Preferences::getGameData() const {
    return document();
}

void Preferences::setGameData(const nlohmann::json& document) const {
    this->document();
    const auto lock = lockFolder();
    file().read();
    pending_ = document;
    commit(document);
}

bool Preferences::isSaveUnreadable() const {
    document();
    return file().wasUnreadable();
}

void Preferences::flush(const nlohmann::json& members) const {
    document();
    if (together_) {
        for (const auto& [key, value] : members.items()) {
            (*together_)[key] = value;
            (*document_)[key] = value;
        }
        return;
    }
    const auto lock = lockFolder();
    nlohmann::json merged = reread();
    for (const auto& [key, value] : members.items()) {
        merged[key] = value;
        pending_[key] = value;
    }
    commit(std::move(merged));
}

std::optional<std::string> Preferences::storedText(const std::string& fullKey) const {
    const auto& stored = document();
    const auto found = stored.find(fullKey);
    if (found == stored.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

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
    const std::string fullKey = std::to_string(id) + key;
    flush({{fullKey, isUserMoney(id, key) ? MoneyDigest::seal(value) : value}});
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
    value = stored && (!entry || isValidText(entry->kind, *stored)) ? *stored : fallbackText(entry);
    return true;
}

void Preferences::saveGame(PointMode mode, const GameData& data) {
    savedGames_[mode] = std::make_unique<GameData>(data);
    if (mode == PointMode::Casino) {
        gx::set<Data<DataKey::SavedCasinoGame>>(data.toString());
        gx::set<Data<DataKey::CasinoGameRunning>>(true);
    } else {
        gx::set<Data<DataKey::SavedScoreGame>>(data.toString());
    }
}

void Preferences::writeTogether(const std::function<void()>& changes) {
    if (together_) {
        changes();
        return;
    }
    together_ = nlohmann::json::object();
    try {
        changes();
    } catch (...) {
        // Nothing of a change that did not finish reaches the file.
        together_.reset();
        throw;
    }
    nlohmann::json members = std::move(*together_);
    together_.reset();
    if (!members.empty())
        flush(members);
}

void Preferences::retireSavedGame(PointMode mode, const std::function<void()>& payout) {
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
