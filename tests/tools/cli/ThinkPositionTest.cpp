// think from a position file, and with a search seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliRun.h"
#include "engine/core/Random.h"
#include "engine/tarn/StateBuilder.h"
#include "mcts/ShuffleGenerator.h"

namespace thirteen::cli {
namespace {

using engine::tarn::State;

// Checks that think searches a saved position repeatably, for the right seat, and refuses files
// that hold no playable deal. The fixture gives each test a folder in the system's temporary
// directory, made in SetUp and removed in TearDown. Tests seed the engine, build a deal, play some
// random moves and write the saved map as JSON, then pass the file's path to the command. The
// refusal test starts from such good positions and spoils one thing at a time, so that each
// message can be tied to its cause.
class ThinkPositionTest : public testing::Test {
protected:
    // Writing a name again replaces the earlier text, which lets a loop reuse one file name. The
    // temporary stream is closed at the end of its statement, so the text is on disk before the
    // path is returned.
    std::string write(const std::string& name, const std::string& text) {
        const auto path = directory_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    // A deal's saved map as the save file stores it: every value as text.
    static std::string positionJson(std::uint64_t seed, int moves) {
        // Seeding must come before the build, so that the deal as well as the moves after it
        // follow from the seed.
        engine::core::random::injectSeed(seed);
        State state = engine::tarn::StateBuilder(engine::tarn::PointMode::Casino).build();
        for (int i = 0; i < moves; ++i)
            state.playRandomMove();
        return nlohmann::json(state.save()).dump();
    }
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Tests within one process share the name, so they rely on TearDown to start
        // empty.
        directory_ = std::filesystem::temp_directory_path() /
                     ("thirteen-think-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::filesystem::path directory_;
};

TEST_F(ThinkPositionTest, ASeededSearchOfAPositionRepeats) {
    const std::string file = write("deal.json", positionJson(3, 6));
    for (const char* level : {"2", "6"}) {
        SCOPED_TRACE(level);
        const std::vector<std::string> words{"think", "--position",    file, "--level",
                                             level,   "--search-seed", "77"};
        Result first = run(words);
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_NE(first.out.find("chosen: "), std::string::npos);
        // A search stopped by the clock could reach a different depth on each run, so equal output
        // can be expected just when no time limit applies.
        EXPECT_NE(first.out.find("without a time limit"), std::string::npos);
        EXPECT_EQ(first.out, run(words).out);
    }
}

TEST_F(ThinkPositionTest, ThePositionsSeatToMoveSearches) {
    // Built here and not through positionJson, because the test needs the State itself to ask
    // whose turn it is after the six moves.
    engine::core::random::injectSeed(3);
    State state = engine::tarn::StateBuilder(engine::tarn::PointMode::Casino).build();
    for (int i = 0; i < 6; ++i)
        state.playRandomMove();
    const std::string file = write("deal.json", nlohmann::json(state.save()).dump());
    Result r = run({"think", "--position", file, "--level", "1", "--search-seed", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind with position 0 tests the start of the output, so the seat must be named in its very
    // first words.
    EXPECT_EQ(r.out.rfind("seat " + std::to_string(state.getNextPlayerIndex()) + " to move", 0), 0u)
        << r.out;
}

TEST_F(ThinkPositionTest, BadPositionFilesAreRefusedWithTheReason) {
    engine::core::random::injectSeed(3);
    State finished = engine::tarn::StateBuilder(engine::tarn::PointMode::Casino).build();
    // Random moves are played until the deal is over, which gives a well-formed position with
    // nothing left to search.
    while (!finished.isOver())
        finished.playRandomMove();
    // No move has been played, so all four seats still hold cards; giving them places makes a deal
    // that contradicts itself although each value is well-formed.
    nlohmann::json placedAtRandom = nlohmann::json::parse(positionJson(3, 0));
    for (const char* seat : {"0", "1", "2", "3"})
        placedAtRandom[std::string("player_") + seat + "_ranking"] =
            std::string(seat) == "0" ? "1" : "4";
    nlohmann::json missing = nlohmann::json::parse(positionJson(3, 0));
    missing.erase("next_player_index");
    nlohmann::json doubled = nlohmann::json::parse(positionJson(3, 0));
    // Seat 1 gets a copy of seat 0's hand, so those cards appear twice and seat 1's own cards are
    // gone.
    doubled["player_1_collection"] = doubled["player_0_collection"];
    nlohmann::json nested = nlohmann::json::parse(positionJson(3, 0));
    nested["point_mode"] = nlohmann::json::array({1});
    // The value as written in the file, whether or not it is valid JSON.
    const auto with = [](const char* key, const std::string& value) {
        nlohmann::json position = nlohmann::json::parse(positionJson(3, 4));
        position[key] = "VALUE";
        std::string text = position.dump();
        return text.replace(text.find("\"VALUE\""), 7, value);
    };
    // Bare and quoted forms of one value fail at different stages: a bare 1e400 or NaN already
    // stops the JSON parser, while the quoted form parses as text and is refused when read as a
    // number. In the last row, 4503599627370496 is 2 to the power of 52, the first bit past the 52
    // cards that bits 0 to 51 can hold.
    struct Case {
        std::string text;
        const char* message;
        const char* why;
    } cases[] = {
        {"{ not json", "is not JSON", "broken JSON"},
        {"[1, 2]", "is not a JSON object", "a list, not the map"},
        {missing.dump(), "is not a whole deal: 'next_player_index' is missing", "a key is missing"},
        {doubled.dump(), "is not a whole deal: 'player_1_collection'", "a card in two hands"},
        {nested.dump(), "the value of 'point_mode'", "a value that is neither number nor text"},
        {nlohmann::json(finished.save()).dump(), "the deal is over", "nothing left to search"},
        {placedAtRandom.dump(), "'player_0_passed'", "places given to seats that hold cards"},
        {with("next_player_index", "true"), "'next_player_index' is not a seat",
         "true where a seat goes"},
        {with("next_player_index", "1.5"), "'next_player_index' is not a seat", "a fraction"},
        {with("next_player_index", "\"0x1\""), "'next_player_index' is not a seat",
         "a hexadecimal text"},
        {with("player_2_points", "1e400"), "is not JSON from the value of 'player_2_points'",
         "points past every range"},
        {with("player_2_points", "\"1e400\""), "'player_2_points' is not a finite number",
         "points past the float range"},
        {with("player_2_points", "NaN"), "is not JSON from the value of 'player_2_points'",
         "NaN is no JSON"},
        {with("player_2_points", "\"NaN\""), "'player_2_points' is not a finite number",
         "points that are no number"},
        {with("player_1_collection", "4503599627370496"), "'player_1_collection'",
         "a card bit outside the deck"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Result r = run({"think", "--level", "3", "--position", write("bad.json", c.text)});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // One newline means the reason fits on one line, even when the spoiled file is a whole
        // position.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // A folder exists but has no text to read, so it must be refused like the missing file below,
    // and not treated as empty JSON.
    Result folder = run({"think", "--level", "3", "--position", directory_.string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("cannot be read"), std::string::npos) << folder.err;
    Result absent = run({"think", "--level", "3", "--position", (directory_ / "none").string()});
    EXPECT_EQ(absent.status, 2);
    EXPECT_NE(absent.err.find("cannot be read"), std::string::npos) << absent.err;
    // The seed is checked without a position file too, so its refusal does not depend on reading
    // one.
    Result badSeed = run({"think", "--level", "3", "--search-seed", "x"});
    EXPECT_EQ(badSeed.status, 2);
}

}  // namespace
}  // namespace thirteen::cli
