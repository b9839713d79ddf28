/*
 * Turns engine events into JSON objects and those objects into one line of text. An event arrives
 * as its base type; eventJson() tries the concrete types in turn and copies the values of the one
 * that fits under fixed key names, with cards passed through cardsJson(). eventText() works only
 * on the finished object, so a key added in eventJson() shows up in the text without further work.
 */
#include "tools/cli/EventJson.h"

#include "engine/core/Description.h"
#include "engine/tarn/StateEvents.h"

namespace thirteen::cli {

using namespace engine::tarn;

Json cardsJson(CardCollection cards) {
    Json list = Json::array();
    for (auto card : engine::getCards<52>(cards))
        list.push_back(engine::getDescription(card));
    return list;
}

namespace {

// Yields the event's value tuple if it is of type Event, and null otherwise, so a test and its
// access fit in one if condition.
template <class Event>
const typename Event::Values* valuesOf(const engine::core::detail::StateEventBase& event) {
    auto* typed = dynamic_cast<const Event*>(&event);
    return typed ? &typed->values() : nullptr;
}

}  // namespace

Json eventJson(const engine::core::detail::StateEventBase& event) {
    Json json{{"id", event.getId()}};
    // At most one branch runs. An event of a type not listed here keeps just its id.
    if (auto* v = valuesOf<NewGameEvent>(event)) {
        json["first"] = std::get<0>(*v);
        Json hands = Json::array();
        for (auto hand : std::get<1>(*v))
            hands.push_back(cardsJson(hand));
        json["hands"] = hands;
    } else if (auto* v = valuesOf<TurnToLeadEvent>(event)) {
        json["seat"] = std::get<0>(*v);
        json["hand"] = cardsJson(std::get<1>(*v));
    } else if (auto* v = valuesOf<TurnToBeatEvent>(event)) {
        json["seat"] = std::get<0>(*v);
        json["passed"] = std::get<1>(*v);
        json["hand"] = cardsJson(std::get<2>(*v));
        json["table"] = cardsJson(std::get<3>(*v));
    } else if (auto* v = valuesOf<PlayEvent>(event)) {
        json["seat"] = std::get<0>(*v);
        json["previous"] = cardsJson(std::get<1>(*v));
        json["played"] = cardsJson(std::get<2>(*v));
        json["hand"] = cardsJson(std::get<3>(*v));
        json["first_move"] = std::get<4>(*v);
    } else if (auto* v = valuesOf<PassEvent>(event)) {
        json["seat"] = std::get<0>(*v);
        json["hand"] = cardsJson(std::get<1>(*v));
    } else if (auto* v = valuesOf<FinishedEvent>(event)) {
        json["seat"] = std::get<0>(*v);
        json["ranking"] = static_cast<int>(std::get<1>(*v));
        json["hand"] = cardsJson(std::get<2>(*v));
    } else if (auto* v = valuesOf<PointsChangedEvent>(event)) {
        json["seat"] = std::get<0>(*v);
        json["points"] = std::get<1>(*v);
        json["change"] = std::get<2>(*v);
    }
    return json;
}

namespace {

std::string cardsText(const Json& cards) {
    // Joins with commas: ["3♠","4♠"] becomes 3♠,4♠. No cards give the word "empty", so a key never
    // stands without a value.
    std::string text;
    for (const auto& card : cards)
        text += (text.empty() ? "" : ",") + card.get<std::string>();
    return text.empty() ? "empty" : text;
}

std::string valueText(const Json& value) {
    if (!value.is_array())
        return value.dump();
    // An empty array is taken for an empty card list; the test comes before front(), which needs
    // an element.
    if (value.empty() || value.front().is_string())
        return cardsText(value);
    std::string text;  // the four hands of a new deal
    // Hands are separated by "|", as the comma already separates the cards.
    for (const auto& hand : value)
        text += (text.empty() ? "" : "|") + cardsText(hand);
    return text;
}

}  // namespace

std::string eventText(const Json& event) {
    std::string text;
    for (const auto& [name, value] : event.items()) {
        text += (text.empty() ? "" : " ") + name + '=' + valueText(value);
    }
    return text;
}

}  // namespace thirteen::cli
