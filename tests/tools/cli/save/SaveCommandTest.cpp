/*
 * Tests the save command, which reads, changes and shows the values of a save file. Requests go
 * through runSaveCommand, and the result is checked from outside: the file is unscrambled
 * directly, or a match is stored through Preferences before the command shows it. The later tests
 * cover what the file system can do to the command: unreadable contents, a FIFO at the file's
 * path, several writing processes and a folder lock held elsewhere. In these cases the tests check
 * the file as well as the message, since a failed verb must not damage what is there.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/components/Preferences.h"
#include "app/components/SaveScrambler.h"
#include "engine/tarn/StateBuilder.h"
#include "platform/files/FileUtils.h"
#include "platform/files/FolderLock.h"
#include "tests/platform/files/TemporaryFolder.h"
#include "tests/support/LockHolder.h"
#include "tools/cli/save/SaveCommand.h"

namespace thirteen::cli {
namespace {

// Each test has its own folder, where the save file does not exist until something writes it.
// Tests may therefore start from defaults, or put their own contents at path() first.
class SaveCommandTest : public ::testing::Test {
protected:
    struct Result {
        int status;
        std::string out;
        std::string err;
    };
    // The file option goes after the words of the test. An empty list thus still reaches the
    // command with a file but without a verb, and a test that names a file itself ends up giving
    // the option twice.
    Result run(std::vector<std::string> args) const {
        args.push_back("--file");
        args.push_back(path());
        std::ostringstream out, err;
        const int status = runSaveCommand(args, out, err);
        return {status, out.str(), err.str()};
    }
    std::string path() const { return folder_.file("thirteen-save.dx"); }
    // Reads the file without the command, so what set stored can be checked independently of get
    // and dump. Data that cannot be unscrambled becomes JSON null instead of an exception here.
    nlohmann::json document() const {
        const auto data = stage::FileUtils::readFile(path()).value_or("");
        return nlohmann::json::parse(
            lanterra::SaveScrambler(THIRTEEN_FILE_KEY).unscramble(data).value_or("null"));
    }

    stage::testing::TemporaryFolder folder_;
};

TEST_F(SaveCommandTest, GetReadsDefaultsOfAFreshFile) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // Id 18 is kept per seat and needs an index: seat 0 starts with 20000 and seat 2 with 0. A
    // value that is empty by default still prints its newline, so a script gets one line either
    // way.
    const Case rows[] = {
        {{"get", "18", "0"}, "20000\n"}, {{"get", "18", "2"}, "0\n"}, {{"get", "15"}, "3\n"},
        {{"get", "0"}, "1\n"},           {{"get", "5"}, "\n"},        {{"get", "11"}, "\n"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.args[1]);
        const Result result = run(row.args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, row.out);
    }
}

TEST_F(SaveCommandTest, SetStoresThroughTheStoreWithTheMoneySeal) {
    ASSERT_EQ(run({"set", "18", "0", "54321"}).status, 0);
    ASSERT_EQ(run({"set", "15", "5"}).status, 0);
    // A value kept per seat is stored under the id, three underscores and the seat index, so seat
    // 0 of id 18 is "18___0".
    const std::string sealed = document().at("18___0");
    // The stored text is the amount, an underscore and a seal: "54321_" takes 6 characters, which
    // leaves 40 for the seal in a total of 46. get must print the amount without it.
    EXPECT_EQ(sealed.substr(0, 6), "54321_");
    EXPECT_EQ(sealed.size(), 46u);
    EXPECT_EQ(run({"get", "18", "0"}).out, "54321\n");
    EXPECT_EQ(run({"get", "15"}).out, "5\n");
    const Result dump = run({"dump"});
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(nlohmann::json::parse(dump.out), document());
    // dump indents by two spaces and shows values as the file holds them, so the number 5 appears
    // as a quoted text.
    EXPECT_NE(dump.out.find("\n  \"15\": \"5\""), std::string::npos) << dump.out;
}

TEST_F(SaveCommandTest, RefusedAndBadRequests) {
    struct Bad {
        const char* why;
        std::vector<std::string> args;
        const char* message;
    };
    // The three texts that are not UTF-8 break it in different ways: \xff never occurs in UTF-8,
    // \xe1\xbb is a three-byte character without its last byte, and \xc0\xaf spells a slash in two
    // bytes where one is required. The value -1 must be taken as an id and not as an option. Rows
    // with set matter most, since a value let through would be stored.
    const Bad rows[] = {
        {"no verb", {}, "needs a verb"},
        {"unknown verb", {"erase"}, "unknown save verb 'erase'"},
        {"retired id on read", {"get", "12"}, "data id 12 is retired"},
        {"retired id on write", {"set", "35", "1"}, "data id 35 is retired"},
        {"no such id", {"get", "44"}, "data id 44 does not exist"},
        {"id is no number", {"get", "money"}, "bad data id 'money'"},
        {"negative id", {"get", "-1"}, "bad data id '-1'"},
        {"missing id", {"get"}, "missing data id"},
        {"money without a seat", {"get", "18"}, "needs a seat index"},
        {"a fifth seat", {"set", "18", "7", "100"}, "needs a seat index from 0 to 3"},
        {"a text that is not UTF-8", {"set", "16", "1.\xff"}, "is not a valid value"},
        {"a half character", {"set", "16", "\xe1\xbb"}, "is not a valid value"},
        {"an overlong slash", {"set", "16", "\xc0\xaf"}, "is not a valid value"},
        {"a file given twice", {"dump", "--file", "/tmp/x"}, "option --file is given twice"},
        {"a key for an id without one", {"get", "15", "2"}, "too many words"},
        {"missing value", {"set", "15"}, "missing VALUE"},
        {"value of the wrong type",
         {"set", "15", "hard"},
         "'hard' is not a valid value for data id 15 (Difficulty)"},
        {"boolean spelled out", {"set", "3", "true"}, "is not a valid value"},
        {"unknown language", {"set", "13", "2"}, "is not a valid value"},
        {"unknown mode", {"game", "poker"}, "unknown mode 'poker'"},
        {"words after dump", {"dump", "x"}, "dump takes no words"},
        {"unknown option", {"dump", "--fast"}, "unknown option --fast"},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.why);
        const Result result = run(row.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(row.message), std::string::npos) << result.err;
        // Each refusal is a single line, so the reason is not buried under the usage text.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // fileSize gives no value when there is no file. Checked after all rows, it shows that not
    // even a refused set created one.
    EXPECT_FALSE(stage::FileUtils::fileSize(path())) << "nothing may be written";
}

TEST_F(SaveCommandTest, HelpPrintsTheUsage) {
    std::ostringstream out, err;
    // Called directly and not through run, so that help is shown to work without a file option.
    EXPECT_EQ(runSaveCommand({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("thirteen-cli save dump"), std::string::npos);
    EXPECT_EQ(saveCommand().name, std::string("save"));
}

TEST_F(SaveCommandTest, GameShowsTheSavedMatchOrSaysThereIsNone) {
    // Asked before anything is saved: a missing match is reported as ordinary output, not as an
    // error.
    EXPECT_EQ(run({"game", "score"}).out, "no saved score game\n");
    {
        // The inner block ends the store's life before the command opens the same file.
        lanterra::Preferences store(path());
        store.initialize();
        lanterra::GameData game;
        game.setThirteenState(engine::tarn::StateBuilder(engine::tarn::PointMode::Casino).build());
        game.setGameMode(engine::tarn::PointMode::Casino);
        for (unsigned seat = 0; seat < 4; ++seat) {
            // The shift by 2 gives each seat a profile whose number differs from the seat's. Seat
            // 3 gets entry 5, so the "profile 5" expected below cannot be the seat number printed
            // by mistake.
            game.setPlayerProfile(seat, lanterra::PlayerProfile::AllProfiles[seat + 2]);
        }
        store.saveGame(engine::tarn::PointMode::Casino, game);
    }
    const Result casino = run({"game", "casino"});
    EXPECT_EQ(casino.status, 0);
    EXPECT_NE(casino.out.find("mode casino"), std::string::npos) << casino.out;
    EXPECT_NE(casino.out.find("seat 3: Linh (profile 5, avatar-6.png)"), std::string::npos)
        << casino.out;
    EXPECT_NE(casino.out.find("  point_mode = 1\n"), std::string::npos) << casino.out;
    EXPECT_NE(casino.out.find("\nrules strict instant-wins=off first-lead-3s=on out-on-twos=on\n"),
              std::string::npos)
        << casino.out;
    // Without a mode, both are reported, and the missing score match does not hide the casino one.
    const Result both = run({"game"});
    EXPECT_NE(both.out.find("no saved score game"), std::string::npos);
    EXPECT_NE(both.out.find("mode casino"), std::string::npos);
    EXPECT_EQ(run({"get", "19"}).out, "1\n");
}

TEST_F(SaveCommandTest, GameShowsTheRulesOfTheSavedMatch) {
    {
        lanterra::Preferences store(path());
        store.initialize();
        lanterra::GameData game;
        // Both settings differ from the rules line of the casino test above, which shows strict
        // and out-on-twos=on. The output can therefore match just if the rules come from the saved
        // match and not from the defaults.
        engine::tarn::Rules rules;
        rules.set = engine::tarn::RuleSet::Standard;
        rules.outOnTwos = false;
        game.setThirteenState(
            engine::tarn::StateBuilder(engine::tarn::PointMode::Score, rules).build());
        game.setGameMode(engine::tarn::PointMode::Score);
        for (unsigned seat = 0; seat < 4; ++seat)
            game.setPlayerProfile(seat, lanterra::PlayerProfile::AllProfiles[seat]);
        store.saveGame(engine::tarn::PointMode::Score, game);
    }
    const Result score = run({"game", "score"});
    EXPECT_NE(
        score.out.find("\nrules standard instant-wins=off first-lead-3s=on out-on-twos=off\n"),
        std::string::npos)
        << score.out;
    EXPECT_NE(score.out.find("  rules = 17\n"), std::string::npos) << score.out;
}

TEST_F(SaveCommandTest, AnUnreadableFileIsReportedAndKeptAside) {
    ASSERT_TRUE(stage::FileUtils::writeFile(path(), "not a save"));
    // Reading verbs report the file and leave it where it is, so the set below still finds the
    // unreadable contents.
    const Result dump = run({"dump"});
    EXPECT_EQ(dump.status, 1);
    EXPECT_NE(dump.err.find("is not a readable save file"), std::string::npos);
    const Result set = run({"set", "6", "4"});
    EXPECT_EQ(set.status, 0);
    // A write succeeds but must tell the user where the old file went, which is why a message is
    // expected next to status 0.
    EXPECT_NE(set.err.find(path() + ".unreadable.1"), std::string::npos) << set.err;
    EXPECT_EQ(stage::FileUtils::readFile(path() + ".unreadable.1"), "not a save");
    // The new file holds the one value just set; defaults are not written into it.
    EXPECT_EQ(document(), (nlohmann::json{{"6", "4"}}));
}

// Not a file in the save's place: every verb fails (exit 1) and nothing is written over it.
TEST_F(SaveCommandTest, SomethingThatIsNotAFileIsUnreadable) {
    // A FIFO has no contents to judge, and a plain blocking open for reading would wait until some
    // process writes to it. A command that opened it that way would hang here instead of failing.
    ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
    const std::vector<std::string> verbs[] = {{"dump"}, {"get", "6"}, {"game"}, {"set", "6", "4"}};
    for (const auto& verb : verbs) {
        SCOPED_TRACE(verb.front());
        const Result result = run(verb);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("is not a readable save file"), std::string::npos) << result.err;
    }
    // The FIFO must still be at the path, neither replaced by a new file nor moved aside as
    // unreadable contents would be.
    EXPECT_EQ(std::filesystem::status(path()).type(), std::filesystem::file_type::fifo);
}

// Writers in separate processes on different ids: the folder's lock makes
// each read-modify-write whole, so every last value is in the file.
TEST_F(SaveCommandTest, ConcurrentWritersLoseNoValue) {
    // Different ids make a lost update visible. If two writers read the same document and then
    // both wrote it, the second would put back the first one's old value, for example 39 after 40
    // had been stored.
    const char* ids[] = {"6", "7", "8"};
    constexpr int kRounds = 40;
    std::vector<pid_t> writers;
    for (const char* id : ids) {
        const pid_t child = ::fork();
        // The child reports through its exit status, because a failed expectation here would be
        // recorded in the child's memory and not in the parent's. It stops at its first failed
        // round. It leaves by _exit, which runs no destructors or exit handlers, so it does not go
        // through the fixture's cleanup or on to the remaining tests.
        if (child == 0) {
            int status = 0;
            for (int round = 1; round <= kRounds && status == 0; ++round)
                status = run({"set", id, std::to_string(round)}).status;
            ::_exit(status);
        }
        writers.push_back(child);
    }
    // All writers must have ended before the document is read below, otherwise an unfinished round
    // would look like a lost value.
    for (const pid_t writer : writers) {
        int status = -1;
        ::waitpid(writer, &status, 0);
        // Exit status 0 alone is not enough: a child killed by a signal has no exit status, so
        // WIFEXITED is tested first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(document().value(id, ""), std::to_string(kRounds));
    }
}

// Another process keeps the folder's lock: every verb waits a bounded time
// and ends with a clear error, reading and writing nothing.
TEST_F(SaveCommandTest, ALockKeptByAnotherProcessEndsEveryVerbWithAnError) {
    ::testing::LockHolder holder([&] { return stage::FolderLock::lockData(folder_.path()); });
    // Without the lock held elsewhere, the verbs would simply succeed. The check comes before the
    // environment variable is set, so a failure that ends the test here leaves no setting behind
    // for later tests.
    ASSERT_TRUE(holder.held());
    ::setenv(stage::FolderLock::PatienceVariable, "0", 1);
    // Includes the reading verbs, because they too must wait for the lock and not read past it.
    // The patience is set to 0 above to keep the wait short; it is unset after the loop, as the
    // environment is shared by the whole process.
    const std::vector<std::vector<std::string>> verbs = {
        {"dump"}, {"get", "6"}, {"set", "6", "3"}, {"game"}};
    for (const auto& verb : verbs) {
        SCOPED_TRACE(verb.front());
        const Result result = run(verb);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("lock"), std::string::npos) << result.err;
    }
    ::unsetenv(stage::FolderLock::PatienceVariable);
    holder.release();
    // The file never existed, so its absence shows that neither set nor a reading verb created it
    // without the lock.
    EXPECT_FALSE(std::filesystem::exists(path()));
}

}  // namespace
}  // namespace thirteen::cli
