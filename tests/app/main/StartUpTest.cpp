// The real game started as a player starts it, in a data folder of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "GameProcess.h"
#include "NodeDump.h"
#include "app/main/AppDelegate.h"
#include "app/main/ResourcePackages.h"
#include "app/services/NullAudio.h"
#include "app/services/ServiceLocator.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/window/Window.h"

namespace {

using thirteen::testing::GameProcess;
using thirteen::testing::GameRun;
using thirteen::testing::readDump;
namespace fs = std::filesystem;

// The lines of the game's own messages (the log has lines of its own).
std::vector<std::string> gameLines(const std::string& err) {
    std::vector<std::string> found;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        // A search limited to position 0 tests for a prefix; the same words further along a log
        // line do not count.
        if (line.rfind("thirteen: ", 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(StartUpTest, TheLaunchSceneShowsTheLogoOnTheFelt) {
    GameProcess game;
    const std::string dump = game.file("dump.json");
    // Twenty fixed steps end the run while the launch scene still shows; the next test takes 180
    // to get past the hand-over.
    const GameRun run = game.run({"--fixed-step", "--frames", "20", "--dump-nodes", dump});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto nodes = readDump(dump);
    ASSERT_TRUE(nodes.is_object());
    EXPECT_EQ(nodes["scene"], "LaunchScene");
    EXPECT_TRUE(nodes["dialogs"].empty());
    EXPECT_GE(nodes["nodes"].size(), 2u);
}

TEST(StartUpTest, TheLaunchSceneHandsOverToTheHomeScreenAfterTwoSeconds) {
    GameProcess game;
    const std::string dump = game.file("dump.json");
    const GameRun run = game.run({"--fixed-step", "--frames", "180", "--dump-nodes", dump});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readDump(dump)["scene"], "HomeScene");
}

TEST(StartUpTest, ASecondGameOnTheSameDataSaysTheFirstIsRunning) {
    GameProcess game;
    const int first = game.start({});  // plays until it is told to stop
    // The first game needs time to claim the data folder. Were the second to get there before it,
    // the roles would swap and the second run would not be refused.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const GameRun second = game.run({"--fixed-step", "--frames", "5"});
    kill(first, SIGTERM);
    // Waits until the first process is gone, so that its claim on the folder has ended before the
    // third run starts.
    GameProcess::wait(first);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    // Once the first has ended, the game starts again.
    EXPECT_EQ(game.run({"--fixed-step", "--frames", "5"}).status, 0);
}

// Another process takes the data folder's lock and keeps it until killed.
class LockHolder {
public:
    // Forks a child that locks the file and reports through a pipe with one byte, 1 for locked and
    // 0 for failed. The parent blocks in read until that byte arrives, so by the time the tests
    // ask isHeld the lock is either in place or known to have failed, and no sleep is needed.
    explicit LockHolder(const std::string& folder) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open((folder + "/thirteen-data.lock").c_str(), O_RDWR | O_CREAT, 0600);
            // flock belongs to the open file, so the child keeps fd open and pauses; its exit
            // would give the lock up.
            const char byte = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
            (void)::write(ready[1], &byte, 1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        held_ = ::read(ready[0], &byte, 1) == 1 && byte == 1;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool isHeld() const { return held_; }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

TEST(StartUpTest, ALockAnotherProgramKeepsEndsTheStartUpWithAClearError) {
    GameProcess game;
    const LockHolder holder(game.dataDir());
    ASSERT_TRUE(holder.isHeld());
    game.setEnvironment("THIRTEEN_LOCK_PATIENCE", "1");
    const GameRun run = game.run({"--fixed-step", "--frames", "5"});
    EXPECT_EQ(run.status, 1);
    const auto lines = gameLines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find("lock"), std::string::npos) << lines[0];
}

// A stop asked for from outside ends the game as closing its window does,
// at the table or while it waits for the data folder.
TEST(StartUpTest, SigtermAndSigintEndTheGameInOrderAtAnyMoment) {
    struct Case {
        const char* what;
        int signal;
        bool locked;
    };
    const Case cases[] = {
        {"SIGTERM at the table", SIGTERM, false},
        {"SIGINT at the table", SIGINT, false},
        {"SIGTERM while the lock is kept from it", SIGTERM, true},
        {"SIGINT while the lock is kept from it", SIGINT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameProcess game;
        std::unique_ptr<LockHolder> holder;
        if (c.locked) {
            holder = std::make_unique<LockHolder>(game.dataDir());
            ASSERT_TRUE(holder->isHeld());
            // Far longer than the test waits: only the signal ends the wait.
            game.setEnvironment("THIRTEEN_LOCK_PATIENCE", "600");
        }
        const int pid = game.start({"--open", "table-casino-new", "--autoplay", "1"});
        // kill treats 0 and -1 as groups of processes, so a failed start must not get as far as
        // the signal.
        ASSERT_GT(pid, 0);
        // A waiting game needs only long enough to reach the lock, 700 ms; one that plays gets
        // 3000 ms to open the table and store something.
        std::this_thread::sleep_for(std::chrono::milliseconds(c.locked ? 700 : 3000));
        ::kill(pid, c.signal);
        const GameRun run = GameProcess::wait(pid);
        // Left to its default action, either signal would kill the process outright; status 0
        // demands that the game catches it and ends by itself.
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(gameLines(run.err).empty()) << run.err;
        // Let go after the game has ended. Released sooner, the lock could pass to the game, and
        // the row would no longer test the wait.
        holder.reset();
        if (!c.locked) {
            // What the table stored is in the file.
            const GameRun after = game.run({"--fixed-step", "--frames", "1"});
            EXPECT_EQ(after.status, 0) << after.err;
            EXPECT_EQ(after.err.find("unreadable"), std::string::npos) << after.err;
        }
    }
}

// With nowhere to save, the game plays on and says so once, in its own
// dialog and language; later failed writes say nothing more.
TEST(StartUpTest, ProgressThatCannotBeSavedIsToldOnceInTheGame) {
    GameProcess game;
    // No folder can be created under /proc, so saving fails here whatever rights the test runs
    // with, root's included.
    game.setEnvironment("THIRTEEN_DATA_DIR", "/proc/thirteen-nowhere");
    const std::string told = game.file("told.json");
    const std::string later = game.file("later.json");
    const std::string script = game.file("told.script");
    // The stream is a temporary, closed at the end of the statement, so the script is complete on
    // disk before the game reads it. The first dump catches the dialog, leftButton closes it, and
    // the second dump comes 400 frames later, after more play and more failed saves.
    std::ofstream(script) << "wait 60\ndump " << told << "\ntap-node leftButton\nwait 400\ndump "
                          << later << "\n";
    const GameRun run = game.run(
        {"--fixed-step", "--open", "table-casino-new", "--autoplay", "1", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto first = readDump(told);
    ASSERT_EQ(first["dialogs"], nlohmann::json::array({"InfoDialog"}));
    std::string text;
    for (const auto& node : first["nodes"]) {
        if (node.value("name", "") == "description")
            text = node.value("text", "");
    }
    EXPECT_EQ(text.rfind("Không thể lưu tiến trình của bạn", 0), 0u) << text;
    // An empty list covers two things: the button closed the dialog, and no failed save since then
    // has left another one open.
    EXPECT_EQ(readDump(later)["dialogs"], nlohmann::json::array());
}

TEST(StartUpTest, BadCommandLinesAreUsageErrors) {
    GameProcess game;
    const GameRun unknown = game.run({"--open", "shop"});
    // Status 2 sets a bad command line apart from a run that fails, which the other tests see as
    // 1.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("--open knows"), std::string::npos) << unknown.err;
    EXPECT_EQ(game.run({"--frames", "1", "--frames", "2"}).status, 2);
}

TEST(StartUpTest, FrameTimesThatCannotBeWrittenFailTheRun) {
    GameProcess game;
    const std::string file = game.file("frames.txt");
    const GameRun written = game.run({"--fixed-step", "--frames", "30", "--frame-times", file});
    ASSERT_EQ(written.status, 0) << written.err;
    std::istringstream lines(GameProcess::readFile(file));
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        ++count;
    EXPECT_GE(count, 30);
    // /dev/full can be opened but refuses writes with ENOSPC, so the failure shows up when data is
    // written or flushed, not when the file is opened.
    const GameRun full = game.run({"--fixed-step", "--frames", "30", "--frame-times", "/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(gameLines(full.err),
              std::vector<std::string>{
                  "thirteen: cannot write the frame times to /dev/full: No space left on device"})
        << full.err;
}

TEST(StartUpTest, AScriptStepThatFindsNothingFailsNamingItsLine) {
    struct Case {
        const char* script;
        const char* reason;
        const char* message;
    };
    // The last row opens no table, so there is no hand to hold the card, and 3s comes back as 3♠
    // in the message.
    const Case cases[] = {
        {"wait 2\ntap-node noSuchButton\n", "no such node",
         "line 2: no visible node \"noSuchButton\""},
        {"wait-for noSuchDialog 5\n", "never visible",
         "line 1: node \"noSuchDialog\" never became visible in 5 frames"},
        {"tap-card 3s\n", "no hand on screen", "line 1: the user holds no 3♠"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        GameProcess game;
        const std::string script = game.file("steps.txt");
        std::ofstream(script) << c.script;
        const GameRun run = game.run({"--fixed-step", "--script", script});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// Each case copies both resource roots and damages one file.
TEST(StartUpTest, AMissingOrDamagedResourceEndsTheStartUpWithOneLineNamingIt) {
    struct Case {
        const char* root;  // "source" or "generated"
        const char* file;
        const char* content;  // null: the file is removed
        const char* reason;
    };
    // These runs do not pass --scene, yet a broken scenes/demo.json must still stop them, and so
    // must either language's string table: a damaged file has to be found at start-up even if the
    // run does not ask for it.
    const Case cases[] = {
        {"source", "configs/vi.lproj/strings.plist", nullptr, "a missing string table"},
        {"source", "configs/en.lproj/strings.plist", "<plist><dict><key>",
         "a damaged string table"},
        {"source", "scenes/demo.json", "{\"root\": [", "a damaged scene file"},
        {"generated", "Resources-main/iphonehd/pack-0.plist", "not a property list",
         "a damaged sprite sheet"},
        {"generated", "Resources-main/iphonehd/pack-0.png", nullptr, "a sheet without its picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        GameProcess game;
        const std::string source = game.file("source");
        const std::string generated = game.file("generated");
        // Whole copies, so that the damage stays out of the resources that other tests read.
        fs::copy(lanterra::ResourcePackages::sourceRoot(), source, fs::copy_options::recursive);
        fs::copy(lanterra::ResourcePackages::generatedRoot(), generated,
                 fs::copy_options::recursive);
        const std::string damaged =
            (std::string(c.root) == "source" ? source : generated) + "/" + c.file;
        if (c.content == nullptr) {
            fs::remove(damaged);
        } else {
            std::ofstream(damaged, std::ios::trunc) << c.content;
        }
        game.setEnvironment("THIRTEEN_SOURCE_RESOURCES", source);
        game.setEnvironment("THIRTEEN_RESOURCES", generated);
        const GameRun run = game.run({"--fixed-step", "--frames", "5"});
        EXPECT_EQ(run.status, 1);
        const auto said = gameLines(run.err);
        ASSERT_EQ(said.size(), 1u) << run.err;
        EXPECT_NE(said[0].find(fs::path(c.file).filename().string()), std::string::npos) << said[0];
    }
}

// Counts what the application asks of the sound while it leaves and returns.
class CountingAudio : public lanterra::NullAudio {
public:
    // Takes references because the service locator is given the object: the test can read the
    // counts without holding a pointer to it.
    CountingAudio(int& pauses, int& resumes) : pauses_(pauses), resumes_(resumes) {}
    void pause() override { ++pauses_; }
    void resume() override { ++resumes_; }

private:
    int& pauses_;
    int& resumes_;
};

TEST(AppDelegateTest, AWindowOutOfSightStopsTheFramesAndPausesTheSound) {
    int pauses = 0, resumes = 0;
    lanterra::ServiceLocator::registerAudio(std::make_unique<CountingAudio>(pauses, resumes));
    auto& director = stage::Director::getInstance();
    auto* events = director.getEventDispatcher();
    {
        // Scoped so that the delegate is destroyed before the sound is taken out of the locator.
        lanterra::AppDelegate app;
        // Shown at creation: a window that was never hidden changes nothing.
        events->dispatchCustomEvent(stage::Window::EventWillEnterForeground);
        EXPECT_EQ(resumes, 0);
        events->dispatchCustomEvent(stage::Window::EventDidEnterBackground);
        events->dispatchCustomEvent(
            stage::Window::EventDidEnterBackground);  // minimised, then hidden
        EXPECT_FALSE(director.isAnimating());
        // Two background events in a row make one pause, and the single foreground event below
        // undoes them both; the events are not counted against each other.
        EXPECT_EQ(pauses, 1);
        events->dispatchCustomEvent(stage::Window::EventWillEnterForeground);
        EXPECT_TRUE(director.isAnimating());
        EXPECT_EQ(resumes, 1);
    }
    // The locator outlives this test, while the counters are its locals; the object that refers to
    // them has to leave before they do.
    lanterra::ServiceLocator::deregisterAudio();
    // No frame runs here: release what the frame's pool still holds.
    stage::AutoreleasePool::getInstance().clear();
}

TEST(ResourcePackagesTest, ThePackageFollowsTheSettingOrTheFrame) {
    struct Case {
        int setting;
        stage::Size frame;
        int package;
    };
    // A setting from 1 to 3 picks the package one below it whatever the frame: 2 gives 1 even at
    // 100 × 100. With 0 the frame decides, and both limits belong to the larger package: 480 × 320
    // gives 1, and 1440 × 960, three times that each way, gives 2, while 1439 × 960 stays at 1.
    const Case cases[] = {
        {1, {4096, 4096}, 0}, {2, {100, 100}, 1},   {3, {960, 640}, 2},
        {0, {1024, 768}, 1},  {0, {2048, 1536}, 2}, {0, {400, 300}, 0},
        {0, {480, 320}, 1},   {0, {1439, 960}, 1},  {0, {1440, 960}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.setting << " " << c.frame.width << "x" << c.frame.height);
        EXPECT_EQ(lanterra::ResourcePackages::choose(c.setting, c.frame), c.package);
    }
    EXPECT_FLOAT_EQ(lanterra::ResourcePackages::get(1).contentScale, 2.0f);
    EXPECT_STREQ(lanterra::ResourcePackages::get(1).searchPath, "Resources-main/iphonehd");
}

// The build makes the four-times package beside the twice one, and the game
// takes it where a design point covers four pixels: 1920 × 1280 draws from
// sheets of its own pixels, as 960 × 640 does from the twice package.
TEST(ResourcePackagesTest, TheFourTimesPackageIsBuiltAndChosenByPixelsPerPoint) {
    // The rows below pass ScreenSize to choose; a fixed setting there would make it ignore the
    // frame.
    EXPECT_EQ(lanterra::ResourcePackages::ScreenSize,
              lanterra::ResourcePackages::AutomaticScreenSize);
    struct Case {
        stage::Size frame;
        int package;
        float scale;
    };
    // The order 1, 2, 1 makes configure switch up and back again, so the last row fails if the
    // larger package stays in force.
    const Case cases[] = {{{960, 640}, 1, 2.0f}, {{1920, 1280}, 2, 4.0f}, {{480, 320}, 1, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        const auto& package = lanterra::ResourcePackages::configure(
            lanterra::ResourcePackages::choose(lanterra::ResourcePackages::ScreenSize, c.frame));
        EXPECT_EQ(package.index, c.package);
        EXPECT_FLOAT_EQ(stage::Director::getInstance().getContentScaleFactor(), c.scale);
        // One check looks for the built file on disk; the next asks FileUtils for the bare name
        // and wants the answer inside the chosen package, which a search path left by an earlier
        // row would spoil.
        EXPECT_TRUE(fs::is_regular_file(fs::path(lanterra::ResourcePackages::generatedRoot()) /
                                        package.searchPath / "pack-0.plist"));
        EXPECT_NE(stage::FileUtils::getInstance()
                      .fullPathForFilename("pack-0.plist")
                      .find(package.searchPath),
                  std::string::npos);
    }
    // Scale and search path are shared state of the process, so a known package is set again for
    // the tests that follow.
    lanterra::ResourcePackages::configure(1);
}

}  // namespace
