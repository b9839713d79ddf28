#include "tools/cli/ThinkOptions.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/tarn/DealValidator.h"
#include "mcts/ShuffleGenerator.h"

namespace thirteen::cli {

namespace {

// The save file writes every value as text; numbers and flags typed by hand
// are taken as their text too, and the deal's check decides whether that
// text fits its key (true is a flag, 1.5 a float, neither a seat).
std::optional<std::string> valueText(const nlohmann::json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number() || value.is_boolean())
        return value.dump();
    return std::nullopt;
}

PositionFile refuse(const std::string& path, const std::string& why) {
    return {std::nullopt, "position " + path + ": " + why};
}

}  // namespace

PositionFile readPosition(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return refuse(path, "cannot be read (not a file)");
    std::ifstream file(path);
    if (!file)
        return refuse(path, "cannot be read");
    // The key read last is the one whose value broke the text (a number
    // past every range stops the parse).
    std::string lastKey;
    const auto remember = [&lastKey](int, nlohmann::json::parse_event_t event,
                                     nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key)
            lastKey = parsed.get<std::string>();
        return true;
    };
    const nlohmann::json document = nlohmann::json::parse(file, remember, false);
    if (document.is_discarded() && !lastKey.empty())
        return refuse(path, "is not JSON from the value of '" + lastKey +
                                "' on (a number out of range, or broken text)");
    if (document.is_discarded())
        return refuse(path, "is not JSON");
    if (!document.is_object())
        return refuse(path, "is not a JSON object of the deal's keys");
    engine::KeyValueMap map;
    for (const auto& [key, value] : document.items()) {
        const auto text = valueText(value);
        if (!text)
            return refuse(path, "the value of '" + key + "' is not a number or text");
        map[key] = *text;
    }
    const engine::tarn::DealVerdict verdict = engine::tarn::DealValidator::check(map);
    if (!verdict.accepted())
        return refuse(path, "is not a whole deal: " + verdict.describe());
    if (verdict.state->isOver())
        return refuse(path, "the deal is over: every 'player_N_ranking' is a place");
    return {verdict.state, ""};
}

void useSearchSeed(std::uint32_t seed, engine::tarn::Parameter& parameter) {
    mcts::ShuffleGenerator::seed(seed);
    parameter.duration = engine::tarn::Parameter::kNoTimeLimit;
}

}  // namespace thirteen::cli
