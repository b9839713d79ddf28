/*
 * Keeps one match in memory and turns it into JSON text and back. parseThirteen wraps parse, which
 * goes from the nesting check to the deal, the totals, the profiles and the mode, writing each
 * member as it is read. A false or a JSON exception on the way makes parseThirteen drop the deal,
 * so getThirteenState is null after a failed read. toString writes the same four members.
 */
#include "app/components/GameData.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/tarn/DealValidator.h"
#include "platform/core/base/Log.h"
#include "platform/files/JsonDepth.h"

namespace lanterra {

using nlohmann::json;

void GameData::copy(const GameData& other) {
    if (this == &other)
        return;
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        const auto& profile = other.profiles_[seat];
        // The pointers own their objects, so each profile is copied deep; an empty seat stays
        // empty.
        profiles_[seat] = profile ? std::make_unique<PlayerProfile>(*profile) : nullptr;
    }
    totalPoints_ = other.totalPoints_;
    thirteenState_ = other.thirteenState_
                         ? std::make_unique<engine::tarn::State>(*other.thirteenState_)
                         : nullptr;
    gameMode_ = other.gameMode_;
}

void GameData::setPlayerProfile(unsigned seat, const PlayerProfile& profile) {
    profiles_.at(seat) = std::make_unique<PlayerProfile>(profile);
}

void GameData::setThirteenState(const engine::tarn::State& state) {
    thirteenState_ = std::make_unique<engine::tarn::State>(state);
}

bool GameData::parseThirteen(const std::string& text) {
    bool accepted = false;
    try {
        accepted = parse(text);
    } catch (const json::exception&) {
        accepted = false;
    }
    // Only the deal is cleared on failure: profiles and totals may already differ from before the
    // call.
    if (!accepted)
        thirteenState_.reset();
    return accepted;
}

// Every wrong type surfaces as a json::exception from the typed accessors.
bool GameData::parse(const std::string& text) {
    // Deeper texts are no saved match, and would exhaust the stack of the JSON writer.
    if (text.empty() || !stage::isJsonDepthWithin(text, MaxDepth))
        return false;
    const json document = json::parse(text);
    engine::KeyValueMap map;
    // Each value in the deal's map must be a string; a number throws.
    for (const auto& [key, value] : document.at("state").get<json::object_t>())
        map[key] = value.get<std::string>();
    // A deal no play could reach would make the search index past its moves.
    const engine::tarn::DealVerdict verdict = engine::tarn::DealValidator::check(map);
    if (!verdict.accepted()) {
        stage::Log::write(stage::LogLevel::Error, "save",
                          "the saved match cannot be resumed: " + verdict.describe());
        return false;
    }
    thirteenState_ = std::make_unique<engine::tarn::State>(*verdict.state);

    const auto& totals = document.at("total_points").get_ref<const json::array_t&>();
    totalPoints_.fill(0.0f);
    // Missing totals stay 0 and entries past the fourth are ignored: [5, 7] gives 5, 7, 0, 0.
    for (std::size_t seat = 0; seat < std::min<std::size_t>(totals.size(), SeatCount); ++seat) {
        // A total past the float range would be stored as infinity, and written as null.
        if (!totals[seat].is_number() ||
            std::fabs(totals[seat].get<double>()) > std::numeric_limits<float>::max()) {
            return false;
        }
        totalPoints_[seat] = totals[seat].get<float>();
    }

    // Every seat first gets the profile of its own number, so a seat absent from the list still
    // has one. A seat listed twice takes its last entry.
    for (unsigned seat = 0; seat < SeatCount; ++seat)
        setPlayerProfile(seat, PlayerProfile::AllProfiles[seat]);
    for (const auto& entry : document.at("profiles").get_ref<const json::array_t&>()) {
        const auto& seat = entry.at("player_index");
        const auto& profile = entry.at("profile_index");
        if (!seat.is_number_unsigned() || !profile.is_number_unsigned())
            return false;
        // Compared at 64 bits, before narrowing: 4294967296 cast to a 32-bit unsigned would be 0
        // and pass.
        if (seat.get<std::uint64_t>() >= SeatCount ||
            profile.get<std::uint64_t>() >= PlayerProfile::AllProfiles.size()) {
            return false;
        }
        setPlayerProfile(seat.get<unsigned>(), PlayerProfile::AllProfiles[profile.get<unsigned>()]);
    }

    // An absent mode reads as 0. The integer test is needed because a JSON 1.0 compares equal to
    // 1.
    const auto mode = document.value("game_mode", json(0));
    if (!mode.is_number_integer() || (mode != 0 && mode != 1))
        return false;
    gameMode_ = static_cast<engine::tarn::PointMode>(mode.get<int>());
    return true;
}

std::string GameData::toString() const {
    json profiles = json::array();
    // The test runs before the decrement, so the body sees 3, 2, 1, 0 and never a wrapped counter.
    for (unsigned seat = SeatCount; seat-- > 0;) {
        const auto& profile = profiles_[seat];
        // A seat without a profile is written with its own number, the same default parse uses.
        const unsigned index = profile ? profile->getIndex() : seat;
        profiles.push_back({{"player_index", seat}, {"profile_index", index}});
    }
    json document;
    document["game_mode"] = static_cast<int>(gameMode_);
    document["profiles"] = std::move(profiles);
    document["state"] = thirteenState_ ? json(thirteenState_->save()) : json::object();
    document["total_points"] = totalPoints_;
    return document.dump();
}

}  // namespace lanterra
