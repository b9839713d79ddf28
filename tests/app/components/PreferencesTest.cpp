/*
 * Drives the settings store through typed reads and writes and compares what it answers with what
 * the save file holds. Most cases write, call restart() so that the values have to come back from
 * the file, and read again. The file is a scrambled JSON object whose members are named by number,
 * with "___" and the seat added for values kept per seat, and whose values are texts. Later cases
 * cover when a change reaches that file: at once, held until a commit, grouped, or handed to a
 * background thread. Saved matches, a busy lock and failed writes are checked the same way.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/components/DataKey.h"
#include "app/components/MoneyDigest.h"
#include "app/components/Preferences.h"
#include "engine/tarn/StateBuilder.h"
#include "gx/data/Data.h"
#include "platform/files/FolderLock.h"
#include "tests/app/components/StoreFixture.h"
#include "tests/support/LockHolder.h"

namespace lanterra {
namespace {

using engine::tarn::PointMode;
using Money = Data<DataKey::Money>;

class PreferencesTest : public testing::StoreFixture {};

// Builds a match with recognisable contents for the round trips. The points are all exact in
// binary, so they can be compared with plain equality after going through text. Seat 0 gets
// profile 5, seat 1 profile 4 and so on, so no seat has the profile of its own number and a mix-up
// of the two would show.
GameData sampleGame(PointMode mode) {
    GameData game;
    game.setThirteenState(engine::tarn::StateBuilder(mode).build());
    game.setGameMode(mode);
    game.setTotalPoints({1.5f, -2.0f, 0.0f, 4.25f});
    for (unsigned seat = 0; seat < GameData::SeatCount; ++seat) {
        game.setPlayerProfile(seat, PlayerProfile::AllProfiles[5 - seat]);
    }
    return game;
}

TEST_F(PreferencesTest, FirstStartReadsTheDefaults) {
    restart();
    EXPECT_EQ(gx::get<Money>(0u), 20000);
    EXPECT_EQ(gx::get<Data<DataKey::BackgroundIndex>>(), 1u);
    EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 3u);
    EXPECT_EQ(gx::get<Data<DataKey::InterfaceLanguage>>(), Language::Vietnamese);
    EXPECT_EQ(gx::get<Data<DataKey::RateState>>(), AppRate::NotAnswered);
    EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 0u);
    EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), 0);
    EXPECT_EQ(gx::get<Data<DataKey::SavedScoreGame>>(), "");
    EXPECT_FALSE(gx::get<Data<DataKey::CasinoGameRunning>>());
    EXPECT_FALSE(gx::get<Data<DataKey::LuckyStar>>());
    EXPECT_TRUE(gx::get<Data<DataKey::SoundEnabled>>());
    EXPECT_TRUE(gx::get<Data<DataKey::MusicEnabled>>());
    EXPECT_TRUE(gx::get<Data<DataKey::ShowRemainingCards>>());
    EXPECT_TRUE(gx::get<Data<DataKey::FirstReward>>());
    EXPECT_TRUE(gx::get<Data<DataKey::ShowDailyReward>>());
    EXPECT_FALSE(preferences_->hasSavedGame(PointMode::Score));
    EXPECT_FALSE(preferences_->hasSavedGame(PointMode::Casino));
    // Reading writes nothing.
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(PreferencesTest, AbsentTimersReadAsThePresentSecond) {
    restart();
    // The clock may tick between these calls, so the absent timers are checked against a range
    // taken before and after the reads instead of one exact second.
    const long long before = std::time(nullptr);
    const long long rate = gx::get<Data<DataKey::RateTime>>();
    const long long reward = gx::get<Data<DataKey::LastRewardTime>>();
    const long long streak = gx::get<Data<DataKey::RewardStreakStart>>();
    const long long after = std::time(nullptr);
    for (long long time : {rate, reward, streak}) {
        EXPECT_GE(time, before);
        EXPECT_LE(time, after);
    }
    gx::set<Data<DataKey::LastRewardTime>>(1234LL);
    EXPECT_EQ(gx::get<Data<DataKey::LastRewardTime>>(), 1234);
}

TEST_F(PreferencesTest, EveryWriteReachesTheFileCompactAndInKeyOrder) {
    restart();
    gx::set<Data<DataKey::Difficulty>>(5u);
    gx::set<Data<DataKey::BackgroundIndex>>(2u);
    gx::set<Data<DataKey::InterfaceLanguage>>(Language::English);
    // The members come out sorted as text, not in the order of the writes (15, 0, 13) and not by
    // numeric value. By the same rule "18___1" comes before "6".
    EXPECT_EQ(SaveScrambler(THIRTEEN_FILE_KEY).unscramble(readRaw()),
              R"({"0":"2","13":"1","15":"5"})");
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 5u);
    EXPECT_EQ(gx::get<Data<DataKey::InterfaceLanguage>>(), Language::English);
}

TEST_F(PreferencesTest, TheUsersMoneyIsSealedWithItsDigest) {
    restart();
    gx::set<Money>(12345LL, 0u);
    const std::string stored = readDocument().at("18___0");
    // The stored form is the amount, an underscore and 40 lower-case hex digits: 6 + 40 characters
    // for 12345. This check is fatal because substr(6) throws on a shorter text.
    ASSERT_EQ(stored.size(), 6u + 40u);
    EXPECT_EQ(stored.substr(0, 6), "12345_");
    EXPECT_EQ(stored.substr(6).find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(gx::get<Money>(0u), 12345);
    // The function gets the current amount by reference, and what it leaves there is stored. 12345
    // + 500 reads as 12845 after the restart, which it could not do unless the new amount had been
    // given a digest of its own.
    gx::getAndSet<Money>([](long long& money) { money += 500; }, 0u);
    restart();
    EXPECT_EQ(gx::get<Money>(0u), 12845);
}

TEST_F(PreferencesTest, EditedMoneyReadsAsTheStartingChips) {
    const std::string digest = MoneyDigest::digest("12345");
    struct Bad {
        const char* why;
        std::string stored;
    };
    // The seal and the number are checked separately. Most rows break the match between amount and
    // digest, but "lots" carries a correct digest and fails because it is no number. The flipped
    // digest digit becomes '1' if it was '0' and '0' otherwise, so it is sure to differ and is
    // still a hex digit.
    const Bad rows[] = {
        {"a digit of the amount changed", "92345_" + digest},
        {"a digit of the digest changed",
         "12345_" + std::string(1, digest[0] == '0' ? '1' : '0') + digest.substr(1)},
        {"the digest removed", "12345"},
        {"the digest cut short", "12345_" + digest.substr(0, 39)},
        {"no amount", "_" + digest},
        {"a sealed amount that is no number", MoneyDigest::seal("lots")},
        {"empty", ""},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.why);
        writeDocument(nlohmann::json{{"18___0", row.stored}}.dump());
        restart();
        EXPECT_EQ(gx::get<Money>(0u), 20000);
    }
    // The next write stores a fresh, valid seal.
    gx::getAndSet<Money>([](long long& money) { money += 1; }, 0u);
    // The last row left an unusable amount behind, so the change started from the fallback: 20000
    // + 1. Reading 20001 after a restart shows that the bad text was replaced and did not block
    // later writes.
    restart();
    EXPECT_EQ(gx::get<Money>(0u), 20001);
}

// Seat 0 belongs to the user and is the sealed one. The other seats tested here hold the bare
// number without a digest and begin at 0, and writing seat 2 leaves seats 0 and 3 as they were.
TEST_F(PreferencesTest, ComputerSeatsStorePlainAmountsAndStartFromZero) {
    restart();
    EXPECT_EQ(gx::get<Money>(2u), 0);
    gx::set<Money>(45000LL, 2u);
    EXPECT_EQ(readDocument().at("18___2"), "45000");
    EXPECT_EQ(gx::get<Money>(2u), 45000);
    EXPECT_EQ(gx::get<Money>(3u), 0);
    EXPECT_EQ(gx::get<Money>(0u), 20000);
}

TEST_F(PreferencesTest, RetiredAndUnknownIdsAreRefusedWithADiagnostic) {
    restart();
    // Gives the file known contents first, so that the comparison at the end can show that none of
    // the refused writes changed it.
    gx::set<Data<DataKey::Wins>>(4u);
    const auto before = readRaw();
    for (unsigned id : {12u, 24u, 30u, 35u, 44u}) {
        SCOPED_TRACE(id);
        const int logged = assertions_;
        // Goes in by number, beneath the typed keys. The refused write and the refused load below
        // each log one diagnostic, which makes the two expected for each id.
        gx::detail::set0(id, "", "1");
        std::string text = "junk";
        EXPECT_FALSE(preferences_->onLoading(id, "", text));
        EXPECT_EQ(assertions_, logged + 2);
    }
    EXPECT_EQ(readRaw(), before);
    // The typed read then decodes empty text.
    EXPECT_THROW((gx::get<gx::DataInfo<12, bool>>()), std::invalid_argument);
    // A refused id gives the typed read no error of its own; the outcome depends on the type.
    // Empty text is a valid string, but decoding it as a bool throws.
    EXPECT_EQ((gx::get<gx::DataInfo<35, std::string>>()), "");
}

TEST_F(PreferencesTest, StoredTextsOfTheWrongFormReadAsTheDefault) {
    // Each damaged member fails in its own way: "hard" is no number, "7" is no known language,
    // "-4" is negative for an unsigned count, and "0" holds a JSON number where a text is
    // expected. The good "33" beside them still reads as 12, so one bad member does not spoil the
    // rest.
    writeDocument(R"({"15":"hard","13":"7","3":"yes","6":"-4","0":5,"17":{"a":"b"},"33":"12"})");
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 3u);
    EXPECT_EQ(gx::get<Data<DataKey::InterfaceLanguage>>(), Language::Vietnamese);
    EXPECT_TRUE(gx::get<Data<DataKey::ShowRemainingCards>>());
    EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 0u);
    EXPECT_EQ(gx::get<Data<DataKey::BackgroundIndex>>(), 1u);
    EXPECT_EQ(gx::get<Data<DataKey::BettingIndex>>(), 0u);
    EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), 12);
    // Members the game does not understand are kept, not dropped, by the next write.
    gx::set<Data<DataKey::Stars>>(13);
    EXPECT_EQ(readDocument().at("17"), (nlohmann::json{{"a", "b"}}));
}

TEST_F(PreferencesTest, SavedGamesSurviveARestart) {
    Preferences& first = restart();
    const GameData casino = sampleGame(PointMode::Casino);
    first.saveGame(PointMode::Casino, casino);
    EXPECT_TRUE(first.hasSavedGame(PointMode::Casino));
    EXPECT_FALSE(first.hasSavedGame(PointMode::Score));

    Preferences& second = restart();
    ASSERT_TRUE(second.hasSavedGame(PointMode::Casino));
    const GameData* loaded = second.getLastSavedGame(PointMode::Casino);
    // A mode without a saved match answers null, as the Score check at the end shows, so the
    // pointer is tested before it is used.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getGameMode(), PointMode::Casino);
    EXPECT_EQ(loaded->getTotalPoints(), casino.getTotalPoints());
    for (unsigned seat = 0; seat < GameData::SeatCount; ++seat) {
        EXPECT_EQ(*loaded->getPlayerProfile(seat), *casino.getPlayerProfile(seat));
    }
    // The states are compared through their saved text, which covers whatever save() writes
    // without naming the parts of a state here.
    EXPECT_EQ(loaded->getThirteenState()->save(), casino.getThirteenState()->save());
    EXPECT_TRUE(gx::get<Data<DataKey::CasinoGameRunning>>());
    EXPECT_EQ(second.getLastSavedGame(PointMode::Score), nullptr);
}

// Clearing hides the match in memory but leaves its text in the file, so the next start offers it
// again. retireSavedGame, tested below, is the call that forgets a match for good.
TEST_F(PreferencesTest, ClearSavedGameLastsForThisRunOnly) {
    Preferences& first = restart();
    first.saveGame(PointMode::Score, sampleGame(PointMode::Score));
    first.clearSavedGame(PointMode::Score);
    EXPECT_FALSE(first.hasSavedGame(PointMode::Score));
    EXPECT_NE(gx::get<Data<DataKey::SavedScoreGame>>(), "");
    EXPECT_TRUE(restart().hasSavedGame(PointMode::Score));
}

// A finished match pays and forgets its saved game in one write: the file
// never holds the one without the other.
TEST_F(PreferencesTest, RetiringAMatchPaysAndForgetsItInOneWrite) {
    // savedKey is the member of the file that holds the match of that mode: "5" for Score and "20"
    // for Casino.
    struct Case {
        PointMode mode;
        const char* savedKey;
    };
    const Case cases[] = {{PointMode::Score, "5"}, {PointMode::Casino, "20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedKey);
        Preferences& store = restart();
        store.saveGame(c.mode, sampleGame(c.mode));
        // Set again for each mode, because the first pass leaves 4 stars in the same file.
        gx::set<Data<DataKey::Stars>>(2);
        const nlohmann::json before = readDocument();
        // The payment is passed in as a function so that it runs inside the group that also
        // forgets the match. Were it made before or after the call, a stop between the two writes
        // could pay without forgetting, or forget without paying.
        store.retireSavedGame(c.mode, [&] {
            gx::getAndSet<Data<DataKey::Stars>>([](int& stars) { stars += 2; });
            EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), 4) << "reads inside see the payment";
            EXPECT_EQ(readDocument(), before) << "nothing is written half-way";
        });
        EXPECT_FALSE(store.hasSavedGame(c.mode));
        const nlohmann::json after = readDocument();
        EXPECT_EQ(after.at("33"), "4");
        // The member is emptied and not removed; an empty text counts as no saved match.
        EXPECT_EQ(after.at(c.savedKey), "");
        Preferences& next = restart();
        EXPECT_FALSE(next.hasSavedGame(c.mode)) << "a retired match is not offered again";
        EXPECT_FALSE(gx::get<Data<DataKey::CasinoGameRunning>>());
        EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), 4);
    }
}

TEST_F(PreferencesTest, ASavedGameThatDoesNotParseIsNotOffered) {
    // The first text is valid JSON with a state that holds nothing, the second is not JSON at all.
    // Both must end as "no saved match" and neither may stop the store from starting.
    writeDocument(nlohmann::json{{"5", "{\"state\":[]}"}, {"20", "not json"}}.dump());
    Preferences& store = restart();
    EXPECT_FALSE(store.hasSavedGame(PointMode::Score));
    EXPECT_FALSE(store.hasSavedGame(PointMode::Casino));
}

// A chips match whose seat to move holds no cards but has not finished
// would make every opening of the table crash in the search.
TEST_F(PreferencesTest, ASavedMatchNoPlayCouldReachIsKeptAsideAndReportedOnce) {
    GameData broken = sampleGame(PointMode::Casino);
    engine::tarn::State state = *broken.getThirteenState();
    // Empties the hand of the seat to move in a copy of the state, then puts the copy back. The
    // result still saves as well-formed text, so the refusal has to come from checking the
    // position and not from parsing.
    state.setCollection(state.getNextPlayerIndex(), {});
    broken.setThirteenState(state);
    restart().saveGame(PointMode::Casino, broken);
    // A sound match of the other mode is saved too, to show that refusing one mode does not touch
    // the other.
    restart().saveGame(PointMode::Score, sampleGame(PointMode::Score));
    const std::string stored = gx::get<Data<DataKey::SavedCasinoGame>>();

    Preferences& store = restart();
    EXPECT_FALSE(store.hasSavedGame(PointMode::Casino));
    EXPECT_TRUE(store.hasSavedGame(PointMode::Score));
    const std::string aside = savePath() + Preferences::UnresumableSuffix + "chips.1";
    // The copy must equal the stored text exactly. If it does not exist, value_or turns that into
    // a readable mismatch.
    EXPECT_EQ(stage::FileUtils::readFile(aside).value_or("<missing>"), stored);
    // Asking also clears the report, so a second call in the same run answers false. The refused
    // text is still in the save, which is why a later start refuses and reports it again.
    EXPECT_TRUE(store.takeRefusedGame(PointMode::Casino));
    EXPECT_FALSE(store.takeRefusedGame(PointMode::Casino)) << "told once";
    EXPECT_FALSE(store.takeRefusedGame(PointMode::Score));
    // Another start finds it again, and tells again, but keeps no second copy.
    EXPECT_TRUE(restart().takeRefusedGame(PointMode::Casino));
    EXPECT_FALSE(std::filesystem::exists(savePath() + Preferences::UnresumableSuffix + "chips.2"));
}

// hasSavedGame is false both for a match that was refused and for one that never existed.
// takeRefusedGame tells them apart, and with no match it must stay silent.
TEST_F(PreferencesTest, NoSavedMatchIsNothingToReport) {
    Preferences& store = restart();
    EXPECT_FALSE(store.takeRefusedGame(PointMode::Casino));
    EXPECT_FALSE(store.takeRefusedGame(PointMode::Score));
}

TEST_F(PreferencesTest, FlushMergesMembers) {
    Preferences& store = restart();
    gx::set<Data<DataKey::Wins>>(2u);
    // flush takes members by their file names and lays them over the present ones: the "6" written
    // before stays, "7" and "8" join it, and memory and file agree afterwards.
    store.flush({{"7", "3"}, {"8", "1"}});
    EXPECT_EQ(store.getGameData(), (nlohmann::json{{"6", "2"}, {"7", "3"}, {"8", "1"}}));
    EXPECT_EQ(readDocument(), store.getGameData());
}

// A move's writes wait in memory, read back as written, and reach the file
// together; or they are forgotten together.
TEST_F(PreferencesTest, HeldWritesReachTheFileTogetherOrNotAtAll) {
    struct Case {
        const char* what;
        bool commit;
    };
    const Case cases[] = {{"committed", true}, {"dropped", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass needs a fresh file. Without this the dropped case would start with the money
        // and wins that the committed case stored, and its defaults would not appear.
        std::filesystem::remove(savePath());
        Preferences& store = restart();
        gx::set<Data<DataKey::Difficulty>>(2u);
        const std::string before = readRaw();
        {
            // Writes are held while this object lives, so the inner block marks exactly which
            // ones. Its end does not write them: they stay pending until commitHeld or dropHeld
            // decides.
            const auto hold = store.holdWrites();
            gx::set<Money>(21000LL, 0u);
            gx::set<Money>(39000LL, 2u);
            gx::getAndSet<Data<DataKey::Wins>>([](unsigned& wins) { ++wins; });
        }
        EXPECT_TRUE(store.hasHeld());
        EXPECT_EQ(readRaw(), before) << "nothing held is in the file yet";
        EXPECT_EQ(gx::get<Money>(0u), 21000);
        EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 1u);
        // Outside a hold a write goes straight on, without what is held.
        gx::set<Data<DataKey::SoundEnabled>>(false);
        // Only the difficulty and the sound are in the file. The sound was written after the hold
        // had ended, while the money and the wins were still waiting, and it did not carry them
        // along.
        EXPECT_EQ(readDocument(), (nlohmann::json{{"15", "2"}, {"4", "0"}}));
        if (c.commit) {
            store.commitHeld();
            const auto stored = readDocument();
            EXPECT_EQ(stored.at("18___2"), "39000");
            EXPECT_EQ(stored.at("6"), "1");
            // Seat 0 is sealed in this path too, so the amount is taken out with open() and not
            // compared as plain text.
            EXPECT_EQ(MoneyDigest::open(stored.at("18___0")), "21000");
        } else {
            store.dropHeld();
            EXPECT_EQ(gx::get<Money>(0u), 20000);
            EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 0u);
            // Dropping undoes what was held and nothing else: the sound setting written in between
            // is still there.
            EXPECT_EQ(readDocument(), (nlohmann::json{{"15", "2"}, {"4", "0"}}));
        }
        EXPECT_FALSE(store.hasHeld());
        restart();
        EXPECT_EQ(gx::get<Money>(0u), c.commit ? 21000 : 20000);
        EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), c.commit ? 1u : 0u);
    }
}

TEST_F(PreferencesTest, WritesMadeTogetherReachTheFileInOneWrite) {
    Preferences& store = restart();
    store.writeTogether([&] {
        gx::set<Data<DataKey::Stars>>(3);
        // An empty text is also what this key reads as by default, yet the write is stored as a
        // member of its own, as the comparison below shows.
        gx::set<Data<DataKey::SavedScoreGame>>("");
        // Until the end of the group the file has none of it.
        EXPECT_FALSE(std::filesystem::exists(savePath()));
    });
    EXPECT_EQ(readDocument(), (nlohmann::json{{"33", "3"}, {"5", ""}}));
}

// In the game a thread writes: a burst of changes reaches the file whole.
TEST_F(PreferencesTest, BackgroundWritesReachTheFileWhole) {
    Preferences& store = restart();
    store.startBackgroundWrites();
    // Makes 400 changes without waiting for the disk. Only the final values are checked, so the
    // test does not depend on how many separate writes the thread makes of them.
    for (unsigned wins = 1; wins <= 200; ++wins) {
        gx::set<Data<DataKey::Wins>>(wins);
        gx::set<Money>(static_cast<long long>(wins) * 1000, 1u);
    }
    EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 200u) << "read back at once from memory";
    // The file may lag behind memory until this returns, so the checks of isWriting, isSaved and
    // the file's contents have to come after it.
    store.finishWrites();
    EXPECT_FALSE(store.isWriting());
    EXPECT_TRUE(store.isSaved());
    EXPECT_EQ(readDocument(), (nlohmann::json{{"18___1", "200000"}, {"6", "200"}}));
    // Deliberately not followed by finishWrites: the restart itself has to see this change through
    // to the file.
    gx::set<Data<DataKey::Losses>>(7u);
    // The last hand-over is written before the store goes.
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Losses>>(), 7u);
}

// Another process keeps the data lock: the store waits a bounded time, then
// reads nothing and writes nothing (a write would lose what the file holds).
TEST_F(PreferencesTest, ALockHeldByAnotherProcessIsWaitedForABoundedTime) {
    writeDocument(R"({"6":"9"})");
    ::testing::LockHolder holder([&] { return stage::FolderLock::lockData(folder_.path()); });
    // If the other process did not get the lock, everything below would pass or fail for the wrong
    // reason, so the test stops here.
    ASSERT_TRUE(holder.held());
    ::setenv(stage::FolderLock::PatienceVariable, "0", 1);
    // The variable sets how long the store waits for the lock. "0" keeps the test from waiting,
    // and it is taken back right after the start so that later starts use the normal time.
    Preferences& store = restart();
    ::unsetenv(stage::FolderLock::PatienceVariable);
    EXPECT_TRUE(store.isLockBusy());
    EXPECT_EQ(store.getWriteFailure(), SaveWriter::Failure::Locked);
    // The value is accepted in memory, but the store has to admit that it is not saved, and the
    // file keeps the other data.
    gx::set<Data<DataKey::Difficulty>>(5u);
    EXPECT_FALSE(store.isSaved());
    EXPECT_EQ(readDocument(), (nlohmann::json{{"6", "9"}})) << "the file is left as it was";
    holder.release();
    // Releasing the lock does not make the running store read the file again; it goes on with its
    // defaults. The 9 wins appear with the next start.
    EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 0u);
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 9u);
}

// A write that fails is reported, and what it held goes with the next write
// that succeeds.
TEST_F(PreferencesTest, AFailedBackgroundWriteIsReportedAndTriedAgain) {
    const std::string folder = folder_.file("later");
    // The folder of this path does not exist yet, which is what makes the first write fail. Once
    // initialized, this store is the one the typed calls below reach.
    Preferences store(folder + "/thirteen-save.dx");
    store.initialize();
    store.startBackgroundWrites();
    gx::set<Data<DataKey::Wins>>(4u);
    store.finishWrites();
    EXPECT_FALSE(store.isSaved());
    EXPECT_EQ(store.getWriteFailure(), SaveWriter::Failure::Other);
    std::filesystem::create_directory(folder);
    // The failed write is not repeated by creating the folder alone; this change starts the next
    // one. The file then holds both, "6" from the write that failed and "7" from this one.
    gx::set<Data<DataKey::Losses>>(2u);
    store.finishWrites();
    EXPECT_TRUE(store.isSaved());
    EXPECT_EQ(store.getWriteFailure(), SaveWriter::Failure::None);
    const auto data = stage::FileUtils::readFile(folder + "/thirteen-save.dx");
    ASSERT_TRUE(data);
    EXPECT_EQ(SaveScrambler(THIRTEEN_FILE_KEY).unscramble(*data), R"({"6":"4","7":"2"})");
}

TEST_F(PreferencesTest, TheDefaultFileIsInTheWritableFolder) {
    const std::string dir = folder_.file("data");
    ::setenv(stage::FileUtils::DataDirVariable, dir.c_str(), 1);
    // Built without a path, so it has to work one out itself. The variable points the writable
    // folder into the test's own folder and is removed afterwards, so that other tests do not
    // inherit it.
    Preferences store;
    EXPECT_EQ(store.getSavePath(), dir + "/thirteen-save.dx");
    ::unsetenv(stage::FileUtils::DataDirVariable);
}

}  // namespace
}  // namespace lanterra
