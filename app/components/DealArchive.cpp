/*
 * Keeps the deals as one JSON array, oldest first, in memory after a first read. Every access goes
 * through deals, which loads the document on demand, and add changes that copy before handing it
 * to the writer.
 */
#include "app/components/DealArchive.h"

#include <filesystem>

#include "app/components/Preferences.h"
#include "platform/core/base/Log.h"

#ifndef THIRTEEN_FILE_KEY
#error "THIRTEEN_FILE_KEY (the 32-character file key) is a build setting"
#endif

namespace lanterra {
namespace {

constexpr const char* kDeals = "deals";

}  // namespace

DealArchive& DealArchive::getInstance() {
    static DealArchive instance;
    return instance;
}

DealArchive::DealArchive(std::string path) : path_(std::move(path)) {}

SaveWriter& DealArchive::writer() const {
    if (!writer_) {
        // The path is settled once, at first use: a save at "data/game.dx" gives
        // "data/thirteen-deals.dx". A later change of the current store does not move the archive.
        std::string path = path_;
        const std::string save = Preferences::current().getSavePath();
        if (path.empty() && !save.empty())
            path = (std::filesystem::path(save).parent_path() / FileName).string();
        writer_ = std::make_unique<SaveWriter>(path, THIRTEEN_FILE_KEY);
    }
    return *writer_;
}

const nlohmann::json& DealArchive::deals() const {
    if (!document_) {
        document_ = writer().open(lockBusy_);
        if (lockBusy_) {
            stage::Log::write(stage::LogLevel::Error, "save",
                              "another program holds the lock of the data folder of " +
                                  writer().getPath() + "; the deals are neither read nor kept");
        }
        auto& list = (*document_)[kDeals];
        // A missing or wrongly typed entry becomes an empty list, so the callers can rely on an
        // array.
        if (!list.is_array())
            list = nlohmann::json::array();
    }
    return (*document_)[kDeals];
}

void DealArchive::add(const DealRecord& record) {
    deals();
    auto& list = (*document_)[kDeals];
    list.push_back(record.toJson());
    // With 51 entries this drops the first one; a longer list read from the file is cut to the
    // newest 50 in one go.
    if (list.size() > Capacity)
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(Capacity));
    // With the lock busy the deal stays in memory, where get still finds it during this run.
    if (!lockBusy_)
        writer().submit(nlohmann::json{{kDeals, list}}, *document_);
}

std::optional<DealRecord> DealArchive::get(std::size_t back, std::string& error) const {
    const auto& list = deals();
    // Checked before the index is computed, as the unsigned subtraction would wrap. With 50 deals,
    // back 0 reads index 49 and back 49 reads index 0.
    if (back >= list.size()) {
        error = list.empty() ? "no finished deal is kept yet"
                             : "only " + std::to_string(list.size()) + " deals are kept";
        return std::nullopt;
    }
    std::string reason;
    auto record = DealRecord::fromJson(list[list.size() - 1 - back], reason);
    if (!record)
        error = "the kept deal is damaged: " + reason;
    return record;
}

bool DealArchive::isUnreadable() const {
    deals();
    return writer().wasUnreadable();
}

bool DealArchive::isLockBusy() const {
    deals();
    return lockBusy_;
}

}  // namespace lanterra
