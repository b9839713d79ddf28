#include "tools/cli/ThinkOptions.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "mcts/ShuffleGenerator.h"

namespace thirteen::cli {

using engine::tarn::State;

namespace {

// The save file writes every value as text; numbers and flags typed by hand
// are taken as their text too.
std::optional<std::string> valueText(const nlohmann::json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer() || value.is_number_unsigned())
        return value.dump();
    if (value.is_number_float())
        return std::to_string(value.get<double>());
    if (value.is_boolean())
        return value.get<bool>() ? "1" : "0";
    return std::nullopt;
}

PositionFile refuse(const std::string& path, const std::string& why) {
    return {std::nullopt, "position " + path + ": " + why};
}

}  // namespace

PositionFile readPosition(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        return refuse(path, "cannot be read");
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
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
    State state;
    if (!state.load(map))
        return refuse(path, "is not a whole deal (a key is missing or a value is impossible)");
    if (state.isOver())
        return refuse(path, "the deal is over");
    if (state.isFinished(state.getNextPlayerIndex()))
        return refuse(path, "the seat to move has finished");
    return {state, ""};
}

void useSearchSeed(std::uint32_t seed, engine::tarn::Parameter& parameter) {
    mcts::ShuffleGenerator::seed(seed);
    parameter.duration = engine::tarn::Parameter::kNoTimeLimit;
}

}  // namespace thirteen::cli
