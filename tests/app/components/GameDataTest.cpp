/*
 * Tests the saved text of a match: the state of the deal, the game mode, the total points and the
 * profile at each seat. One sample match is written with toString(), and the tests read it back,
 * leave out or spoil parts of it, cut it short or change single characters. A text is either
 * accepted as a complete match or refused, and after a refusal the object holds no state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "app/components/GameData.h"
#include "engine/tarn/StateBuilder.h"

namespace lanterra {
namespace {

using engine::tarn::PointMode;
using nlohmann::json;

// Builds a full match and returns its text as parsed JSON, so a test can change one member and
// dump it again. The seats get profiles 0, 4, 2 and 5, so that seats 1 and 3 differ from the
// profile of their own number.
json sampleText(PointMode mode = PointMode::Casino) {
    GameData game;
    game.setThirteenState(engine::tarn::StateBuilder(mode).build());
    game.setGameMode(mode);
    game.setTotalPoints({3.0f, -1.5f, 0.0f, 2.0f});
    game.setPlayerProfile(0, PlayerProfile::AllProfiles[0]);
    game.setPlayerProfile(1, PlayerProfile::AllProfiles[4]);
    game.setPlayerProfile(2, PlayerProfile::AllProfiles[2]);
    game.setPlayerProfile(3, PlayerProfile::AllProfiles[5]);
    return json::parse(game.toString());
}

TEST(GameDataTest, TextFormat) {
    const json text = sampleText();
    EXPECT_EQ(text.at("game_mode"), 1);
    EXPECT_EQ(text.at("total_points"), json::parse("[3.0,-1.5,0.0,2.0]"));
    // Seats are listed from 3 down to 0, and since JSON arrays compare in order, this order is
    // part of the checked format.
    EXPECT_EQ(text.at("profiles"), json::parse(R"([{"player_index":3,"profile_index":5},
        {"player_index":2,"profile_index":2},{"player_index":1,"profile_index":4},
        {"player_index":0,"profile_index":0}])"));
    EXPECT_EQ(text.at("state").size(), 33u);
    // Values inside the state are texts, while game_mode beside it is a number, though both say 1
    // here.
    EXPECT_EQ(text.at("state").at("point_mode"), "1");
}

TEST(GameDataTest, ParseReadsWhatToStringWrote) {
    const std::string text = sampleText().dump();
    GameData game;
    ASSERT_TRUE(game.parseThirteen(text));
    EXPECT_EQ(game.getGameMode(), PointMode::Casino);
    EXPECT_EQ(game.getPlayerProfile(1)->getName(), "Huy");
    // Seat 3 has profile 5, and the picture names count from one, hence 6.
    EXPECT_EQ(game.getPlayerProfile(3)->getSpriteFrameName(), "avatar-6.png");
    EXPECT_FLOAT_EQ(game.getTotalPoints()[1], -1.5f);
    // Writing the parsed match again must give the same text to the last character, so nothing is
    // lost or reordered on the way.
    EXPECT_EQ(game.toString(), text);
    // Copies are deep.
    GameData copy(game);
    // Changes the original after copying; a copy that shared the profile would change with it.
    game.setPlayerProfile(1, PlayerProfile::AllProfiles[0]);
    EXPECT_EQ(copy.getPlayerProfile(1)->getName(), "Huy");
    EXPECT_NE(copy.getThirteenState(), game.getThirteenState());
}

TEST(GameDataTest, OptionalPartsTakeTheirDefaults) {
    json text = sampleText();
    text.erase("game_mode");
    // Only seat 2 is listed. It takes the given profile 4, while seats 0 and 3 fall back to the
    // profile with their own number.
    text["profiles"] = json::array({{{"player_index", 2}, {"profile_index", 4}}});
    // One total for four seats: the others are filled with zero.
    text["total_points"] = json::array({7});
    GameData game;
    ASSERT_TRUE(game.parseThirteen(text.dump()));
    EXPECT_EQ(game.getGameMode(), PointMode::Score);
    EXPECT_EQ(game.getPlayerProfile(0)->getIndex(), 0u);
    EXPECT_EQ(game.getPlayerProfile(2)->getIndex(), 4u);
    EXPECT_EQ(game.getPlayerProfile(3)->getIndex(), 3u);
    EXPECT_EQ(game.getTotalPoints(), (std::array<float, 4>{7, 0, 0, 0}));
}

TEST(GameDataTest, RejectedTexts) {
    // Replaces one member of the sample with the given value and returns the text, so a row
    // differs from a good match in that member alone.
    auto with = [](const char* member, json value) {
        json text = sampleText();
        text[member] = std::move(value);
        return text.dump();
    };
    auto without = [](const char* member) {
        json text = sampleText();
        text.erase(member);
        return text.dump();
    };
    json lacksSeatZero = sampleText();
    lacksSeatZero["state"].erase("player_0_collection");
    json numberInState = sampleText();
    numberInState["state"]["point_mode"] = 1;
    json emptyMover = sampleText();
    const std::string mover = emptyMover["state"]["next_player_index"].get<std::string>();
    // Takes all cards from the seat whose turn it is. Every value is still well formed, so only a
    // check of the deal as a whole can refuse it.
    emptyMover["state"]["player_" + mover + "_collection"] = "0";
    json hexSeat = sampleText();
    // Reads as 1 only to a parser that accepts base prefixes; seats have to be decimal.
    hexSeat["state"]["next_player_index"] = "0x1";
    // Parsed as it stands, walking it would run out of stack.
    const std::string deepState = with("state", "deep")
                                      .replace(with("state", "deep").find("\"deep\""), 6,
                                               std::string(200000, '[') + std::string(200000, ']'));
    struct Bad {
        const char* why;
        std::string text;
    };
    // Several rows lie just past a limit: seats end at 3 and profiles at 5, so 4 and 6 are
    // refused. 3.9e40 is a valid double but exceeds the largest float, about 3.4e38.
    const Bad rows[] = {
        {"empty", ""},
        {"not JSON", "{\"state\":"},
        {"an array", "[]"},
        {"no state", without("state")},
        {"state is an array", with("state", json::array())},
        {"state nested 200000 deep", deepState},
        {"a state value that is no text", numberInState.dump()},
        {"the deal lacks seat 0's hand", lacksSeatZero.dump()},
        {"the seat to move holds no cards and has not finished", emptyMover.dump()},
        {"a seat written in hexadecimal", hexSeat.dump()},
        {"no totals", without("total_points")},
        {"totals are a text", with("total_points", "1,2,3,4")},
        {"a total that is no number", with("total_points", json::array({1, "2"}))},
        {"a total past the float range", with("total_points", json::array({3.9e40, 0, 0, 0}))},
        {"no profiles", without("profiles")},
        {"profiles are an object", with("profiles", json::object())},
        {"seat 4", with("profiles", json::parse(R"([{"player_index":4,"profile_index":0}])"))},
        {"profile 6", with("profiles", json::parse(R"([{"player_index":0,"profile_index":6}])"))},
        {"negative seat",
         with("profiles", json::parse(R"([{"player_index":-1,"profile_index":0}])"))},
        {"seat as text",
         with("profiles", json::parse(R"([{"player_index":"0","profile_index":0}])"))},
        {"profile without seat", with("profiles", json::parse(R"([{"profile_index":0}])"))},
        {"game mode 2", with("game_mode", 2)},
        {"game mode as text", with("game_mode", "1")},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.why);
        GameData game;
        // A good match is loaded first, so the null state below shows that a failed parse drops
        // the earlier match instead of leaving it in place.
        ASSERT_TRUE(game.parseThirteen(sampleText().dump()));
        EXPECT_FALSE(game.parseThirteen(row.text));
        EXPECT_EQ(game.getThirteenState(), nullptr);
    }
}

TEST(GameDataTest, TruncatedOrGarbledTextsNeverCrash) {
    const std::string text = sampleText().dump();
    // Tries every shorter beginning of the text, including the empty one. The closing brace comes
    // last, so none of them is complete JSON.
    for (std::size_t length = 0; length < text.size(); ++length) {
        GameData game;
        ASSERT_FALSE(game.parseThirteen(text.substr(0, length))) << length;
    }
    // The fixed seed gives the same 500 texts on each run, so a failure can be repeated.
    std::mt19937 generator(7);
    for (int trial = 0; trial < 500; ++trial) {
        std::string garbled = text;
        garbled[generator() % garbled.size()] = static_cast<char>(generator() % 128);
        GameData game;
        // A changed character does not have to spoil the text: it may be the same as before, or
        // turn one digit into another. The parse may therefore succeed, and only then is the
        // result checked.
        if (game.parseThirteen(garbled)) {
            // Whatever was accepted is a complete match.
            EXPECT_NE(game.getThirteenState(), nullptr);
            EXPECT_LT(game.getPlayerProfile(3)->getIndex(), PlayerProfile::AllProfiles.size());
        }
    }
}

TEST(GameDataTest, NameKeysOfTheProfiles) {
    for (const auto& profile : PlayerProfile::AllProfiles) {
        SCOPED_TRACE(profile.getName());
        EXPECT_EQ(getMultilingualNameKey(profile),
                  "player_name_" + std::to_string(profile.getIndex()));
    }
    // A profile made from a listed one but with a name of its own has no translated name, even
    // though it is based on profile 1; the key is then the text null, not an empty one.
    EXPECT_EQ(getMultilingualNameKey(PlayerProfile(PlayerProfile::AllProfiles[1], "Bảo")), "null");
}

}  // namespace
}  // namespace lanterra
