#pragma once
// A deal's events as JSON objects: the id and the arguments by name.
#include <nlohmann/json.hpp>

#include "engine/core/StateEventBase.h"
#include "engine/tarn/Types.h"

namespace thirteen::cli {

using Json = nlohmann::ordered_json;

Json cardsJson(engine::tarn::CardCollection cards);
Json eventJson(const engine::core::detail::StateEventBase& event);
// "id=3 seat=2 previous=empty played=3♠ …" for the text output.
std::string eventText(const Json& event);

}  // namespace thirteen::cli
