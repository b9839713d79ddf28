/*
 * Writes a deal's key/value map as JSON text and rebuilds the deal from it, checking the JSON
 * shape first and leaving the meaning of the map to the deal's own load.
 */
#include "gx/data/StateTraits.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace gx {

std::string DataTraits<engine::tarn::State>::store(const engine::tarn::State& state) {
    return nlohmann::json(state.save()).dump();
}

engine::tarn::State DataTraits<engine::tarn::State>::load(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which fails the object check
    // below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        throw std::logic_error("invalid_json");
    engine::KeyValueMap map;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            throw std::logic_error("invalid_json");
        map[key] = value.get<std::string>();
    }
    engine::tarn::State state;
    if (!state.load(map))
        throw std::logic_error("invalid_json");
    return state;
}

}  // namespace gx
