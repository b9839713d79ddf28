/*
 * Turns the leading words of get and set into a checked id and key. The id is parsed and tested
 * for refusal, then looked up in the table, which decides whether a seat word must follow. Words
 * are consumed along the way, so on success only the value words remain.
 */
#include "tools/cli/save/SaveItem.h"

#include <charconv>

#include "app/components/GameData.h"
#include "gx/data/DataFormat.h"

namespace thirteen::cli {
namespace {

// Accepts only a whole string of digits: \"12x\" stops early, \"-1\" does not parse, and a number
// too large for unsigned reports an error.
std::optional<unsigned> parseNumber(const std::string& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<SaveItem> SaveItem::take(std::vector<std::string>& words, std::size_t valueWords,
                                       std::string& error) {
    if (words.empty()) {
        error = "missing data id";
        return std::nullopt;
    }
    SaveItem item;
    const auto id = parseNumber(words.front());
    if (!id) {
        error = "bad data id '" + words.front() + "' (a whole number from 0 to " +
                std::to_string(lanterra::LastDataId) + ")";
        return std::nullopt;
    }
    item.id_ = *id;
    if (lanterra::isRefusedDataId(item.id_)) {
        error = "data id " + words.front() +
                (item.id_ > lanterra::LastDataId ? " does not exist" : " is retired") +
                "; nothing is stored under it";
        return std::nullopt;
    }
    words.erase(words.begin());
    item.entry_ = lanterra::findDataKeyEntry(item.id_);
    const bool keyed = item.entry_ && item.entry_->seatKeyed;
    if (keyed) {
        // A seat is read only if words remain beyond the value. For set, \"18 2 500\" gives seat 2
        // and leaves 500, while \"18 500\" is refused as lacking a seat.
        const auto seat = words.size() > valueWords ? parseNumber(words.front()) : std::nullopt;
        if (!seat || *seat >= lanterra::GameData::SeatCount) {
            error = item.describe() + " needs a seat index from 0 to " +
                    std::to_string(lanterra::GameData::SeatCount - 1) + " as KEY";
            return std::nullopt;
        }
        item.key_ = gx::DataFormat<unsigned>::createKey(*seat);
        words.erase(words.begin());
    }
    // Catches both surplus words and a missing value.
    if (words.size() != valueWords) {
        error =
            words.size() > valueWords ? "too many words after " + item.describe() : "missing VALUE";
        return std::nullopt;
    }
    return item;
}

std::string SaveItem::describe() const {
    std::string text = "data id " + std::to_string(id_);
    if (entry_)
        text += " (" + std::string(entry_->name) + ")";
    return text;
}

}  // namespace thirteen::cli
