/*
 * Tests the replay command on archives of finished deals, in its JSON and text forms and with bad
 * requests or files. Tests store played records through DealArchive, run the command on that file
 * and compare its output with the same records. The last test writes the file's bytes itself,
 * because it needs contents that do not come from a finished deal.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/components/DealArchive.h"
#include "app/components/SaveScrambler.h"
#include "engine/core/Description.h"
#include "platform/files/FileUtils.h"
#include "tests/app/components/PlayedDeal.h"
#include "tests/platform/files/TemporaryFolder.h"
#include "tools/cli/save/ReplayCommand.h"

namespace thirteen::cli {
namespace {

using lanterra::DealArchive;
using lanterra::DealRecord;
using nlohmann::json;

// Each test works on one archive in its own temporary folder. keep fills it and run reads it, so
// keep has to come first unless the test wants no archive.
class ReplayCommandTest : public ::testing::Test {
protected:
    struct Result {
        int status;
        std::string out;
        std::string err;
    };
    // Adds the file option after the caller's words, so no test can reach an archive outside its
    // folder. The two streams are kept apart to let tests check that a refusal prints nothing as
    // output.
    Result run(std::vector<std::string> args) const {
        args.push_back("--file");
        args.push_back(path());
        std::ostringstream out, err;
        Io io{out, err};
        const int status = replayCommand().run(args, io);
        return {status, out.str(), err.str()};
    }
    std::string path() const { return folder_.file(DealArchive::FileName); }
    // Deals are added in the order given, so the last one in the list is the newest and the
    // command's number 1.
    void keep(const std::vector<DealRecord>& deals) const {
        DealArchive archive(path());
        for (const auto& deal : deals)
            archive.add(deal);
    }

    stage::testing::TemporaryFolder folder_;
};

TEST_F(ReplayCommandTest, JsonHoldsTheHandsMovesPlacesAndPoints) {
    const DealRecord older = lanterra::testing::playedRecord(21);
    const DealRecord newest = lanterra::testing::playedRecord(22);
    keep({older, newest});
    struct Case {
        std::vector<std::string> args;
        const DealRecord* deal;
        int index;
    };
    // The index counts back from the newest deal. With two kept, 2 is the older one; no index,
    // --last and 1 all mean the newest. The last row also covers the form with an equals sign and
    // the options in another order.
    const Case rows[] = {
        {{"--json"}, &newest, 1},
        {{"--json", "--last"}, &newest, 1},
        {{"--json", "--index", "2"}, &older, 2},
        {{"--index=1", "--json"}, &newest, 1},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.args.back());
        const Result result = run(row.args);
        ASSERT_EQ(result.status, kOk) << result.err;
        const json shown = json::parse(result.out);
        EXPECT_EQ(shown["index"], row.index);
        ASSERT_EQ(shown["hands"].size(), 4u);
        for (unsigned seat = 0; seat < 4; ++seat) {
            ASSERT_EQ(shown["hands"][seat].size(), 13u);
            // Comparing the first card with the hand's lowest shows that hands are listed in
            // ascending order from the lowest card.
            EXPECT_EQ(shown["hands"][seat][0],
                      engine::getDescription(row.deal->getHands()[seat].lowest()));
            // The place is converted to a number because that is how the JSON holds it.
            EXPECT_EQ(shown["places"][seat], static_cast<int>(row.deal->getPlace(seat)));
            EXPECT_EQ(shown["points"][seat], row.deal->getPoints(seat));
        }
        // The sizes must agree before the loop, since it uses the shown count to index the
        // record's moves.
        ASSERT_EQ(shown["moves"].size(), row.deal->getMoves().size());
        for (std::size_t i = 0; i < shown["moves"].size(); ++i) {
            const auto& move = row.deal->getMoves()[i];
            EXPECT_EQ(shown["moves"][i]["seat"], move.seat);
            EXPECT_EQ(shown["moves"][i]["cards"].size(), move.cards.size());
        }
        EXPECT_EQ(shown["first"], row.deal->getFirstSeat());
        EXPECT_EQ(shown["mode"], "casino");
    }
}

TEST_F(ReplayCommandTest, TextListsTheDealMoveByMove) {
    const DealRecord deal = lanterra::testing::playedRecord(23);
    keep({deal});
    const Result result = run({});
    ASSERT_EQ(result.status, kOk) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line))
        all.push_back(line);
    // Three heading lines, four hands, the line naming who leads, one line for each move and four
    // results. A deal of 40 moves thus gives 52 lines. The fixed positions below follow from this:
    // hands start at index 3, the leader is at 7 and the first move at 8. The assertion stops the
    // test before a short output could be indexed past its end.
    ASSERT_EQ(all.size(), 3 + 4 + 1 + deal.getMoves().size() + 4);
    EXPECT_EQ(all[0], "deal 1 (counting back from the newest)");
    EXPECT_EQ(all[1], "mode: casino");
    EXPECT_EQ(all[3], "seat 0: " + engine::getDescription(deal.getHands()[0]));
    EXPECT_EQ(all[7], "leads: seat " + std::to_string(deal.getFirstSeat()));
    const auto& first = deal.getMoves().front();
    EXPECT_EQ(all[8], "1. seat " + std::to_string(first.seat) + " plays " +
                          engine::getDescription(first.cards));
    EXPECT_EQ(all.back().rfind("seat 3: ", 0), 0u) << all.back();
}

TEST_F(ReplayCommandTest, BadRequestsAreRefusedWithTheReason) {
    keep({lanterra::testing::playedRecord(24), lanterra::testing::playedRecord(25)});
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // The range from 1 to 50 is a rule of the option, so breaking it is a usage error whatever the
    // archive holds. The last row asks for 3, which is within the range, but just two deals are
    // kept, so it counts as a failure. The value -1 must be read as the index and not as another
    // option.
    const Case rows[] = {
        {{"--index", "0"}, kUsage, "bad value '0' for --index (a whole number from 1 to 50)"},
        {{"--index", "x"}, kUsage, "bad value 'x' for --index"},
        {{"--index", "51"}, kUsage, "bad value '51' for --index"},
        {{"--index", "-1"}, kUsage, "bad value '-1' for --index"},
        {{"--last", "--index", "1"}, kUsage, "--last and --index name two deals"},
        {{"newest"}, kUsage, "unexpected word 'newest'"},
        {{"--speed", "2"}, kUsage, "--speed"},
        {{"--index", "3"}, kFailed, "only 2 deals are kept"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.args.front());
        const Result result = run(row.args);
        EXPECT_EQ(result.status, row.status);
        EXPECT_NE(result.err.find(row.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(ReplayCommandTest, FilesThatHoldNoGoodDealAreReported) {
    json altered = lanterra::testing::playedRecord(26).toJson();
    // The record stays well-formed, but seat 1's points no longer match what its moves lead to, so
    // the fault shows up just when the deal is replayed.
    altered["points"][1] = altered["points"][1].get<float>() + 2;
    const lanterra::SaveScrambler scrambler(THIRTEEN_FILE_KEY);
    struct Case {
        const char* what;
        std::string data;
        const char* message;
    };
    // The rows go one stage deeper each time: no file, a file that cannot be unscrambled, a
    // readable file whose deal lacks its fields, and a complete deal whose ending does not follow
    // from its moves.
    const Case rows[] = {
        {"no file", "", "no finished deal is kept yet"},
        {"not scrambled", "garbage", "is not a readable file of deals"},
        {"a damaged deal",
         scrambler.scramble(json{{"deals", json::array({json{{"mode", 0}}})}}.dump()),
         "the kept deal is damaged: \"rules\""},
        {"an altered ending", scrambler.scramble(json{{"deals", json::array({altered})}}.dump()),
         "the kept deal does not replay: seat 1 ends otherwise"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.what);
        // Removes the file of the row before. The first row has none, which is fine, as remove
        // does not treat a missing file as an error.
        std::filesystem::remove(path());
        // Empty data stands for no file at all, so nothing is written and the command has to cope
        // with a missing path.
        if (!row.data.empty())
            ASSERT_TRUE(stage::FileUtils::writeFile(path(), row.data));
        const Result result = run({});
        EXPECT_EQ(result.status, kFailed);
        EXPECT_NE(result.err.find(row.message), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace thirteen::cli
