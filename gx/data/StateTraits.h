#pragma once
// A deal as a persisted value: its key/value map as a compact JSON object of
// texts. A text that is not such an object, or a map the deal refuses,
// raises std::logic_error("invalid_json").
#include <string>

#include "engine/tarn/State.h"
#include "gx/data/DataTraits.h"

namespace gx {

template <>
struct DataTraits<engine::tarn::State> {
    static std::string store(const engine::tarn::State& state);
    static engine::tarn::State load(const std::string& text);
};

}  // namespace gx
