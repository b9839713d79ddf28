// The configuration service as the real game meets it: a local server on
// 127.0.0.1 answers the launch scene's request.
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "app/services/config/PictureCache.h"
#include "gx/data/Md5.h"
#include "tests/app/interfaces/home-scene/HomeGameFixture.h"

namespace lanterra {
namespace {

// A fixed start time keeps every run independent of the day the tests are run on, for instance in
// whether the daily reward is offered.
constexpr long long Start = 1'900'000'000;
constexpr const char* Png =
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\rIDATx"
    "\x9c\x63\xf8\xcf\xc0\xf0\x1f\0\x05\0\x01\xff\x89\x99=\x1d\0\0\0\0IEND\xae\x42\x60\x82";
// The picture holds zero bytes, so its length must be passed along with it: a string built from
// the pointer alone would end at the first zero. Change this number together with the literal
// above.
constexpr std::size_t PngSize = 70;

// What the server sends back for one path. A stalled answer is still sent, but only after three
// seconds.
struct Answer {
    int status = 200;
    std::string body;
    bool stall = false;
};

class ConfigurationGameTest : public testing::HomeGameFixture {
protected:
    void SetUp() override {
        setClock(Start);
        // One handler serves every path. The path it sees carries no query, so a request to
        // "/verify?..." finds the answer stored under "/verify", whatever the game adds after the
        // question mark.
        server_.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& r) {
            Answer answer;
            {
                // The handler runs on the server's threads while the test may be storing answers.
                // The lock covers just the lookup and the copy; the stall below sleeps without it,
                // so other requests and answer() are not held up for three seconds.
                std::lock_guard lock(mutex_);
                paths_.push_back(request.path);
                const auto found = answers_.find(request.path);
                answer = found != answers_.end() ? found->second : Answer{404, "missing"};
            }
            if (answer.stall)
                std::this_thread::sleep_for(std::chrono::seconds(3));
            r.status = answer.status;
            r.set_content(answer.body, "application/octet-stream");
        });
        // The system picks a free port, so runs side by side don't collide. Binding comes before
        // anything that calls url(), which needs the port number.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping a server that is not running yet has no effect, so without this wait a very
        // short test could leave TearDown joining a thread that never ends.
        while (!server_.is_running())
            std::this_thread::yield();
        game_.setEnvironment("THIRTEEN_CONFIG_URL", url("/verify?"));
        answer("/pic/promo.png", {200, std::string(Png, PngSize)});
    }
    void TearDown() override {
        // The thread sits in the listening call until the server is stopped, so the order stop,
        // then join matters.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Replaces an earlier answer for the same path, which lets a table test reuse "/verify" for
    // each row. Call it before the run that should see it.
    void answer(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    // A bare JSON member without braces, to be placed inside an "Info" object. Its ID, 3, is the
    // number expected on the home screen.
    std::string promotion() const {
        return R"("Promotes":[{"ID":3,"Link":"market://other-game","ImgUrls":[")" +
               url("/pic/promo.png") + R"("]}])";
    }
    // Looks straight into the game's data folder. The file name is asked for with the full
    // address, port included, as the game received it in the answer; a missing file counts as not
    // cached.
    bool cached(const std::string& path) const {
        return std::filesystem::is_regular_file(game_.dataDir() + "/" +
                                                PictureCache::fileNameFor(url(path)));
    }
    // Counts matching lines, not matches: a line that holds the part twice still adds one.
    static int countLines(const std::string& text, const std::string& part) {
        std::istringstream in(text);
        int count = 0;
        for (std::string line; std::getline(in, line);)
            count += line.find(part) != std::string::npos;
        return count;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards answers_ and paths_, which the test and the server's threads share.
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> paths_;
};

// The same answer serves all runs here. The first shows the notice holding the scene, the next
// ones give the picture time to arrive, and the last dismisses the notice and goes on to the home
// screen.
TEST_F(ConfigurationGameTest, ANoticeHoldsTheLaunchSceneAndPromotionsReachTheHomeScreen) {
    answer("/verify", {200, R"({"Code":-1,"Message":"Máy chủ sẽ bảo trì lúc 2 giờ","Url":"",)"
                            R"("Info":{"VersionCode":"1.0",)" +
                                promotion() + "}}"});
    // At 60 frames a second, 200 frames are over three seconds, more than the launch scene's usual
    // two, so a scene still there is held by the notice.
    const auto notice = play("wait-for notifyDialog 300\nwait 200\n");
    ASSERT_EQ(notice.status, 0) << notice.err;
    EXPECT_EQ(notice.scene(), "LaunchScene");  // held past its two seconds
    EXPECT_EQ(notice.dialogs(), (std::vector<std::string>{"NotifyDialog"}));
    EXPECT_EQ(notice.node("description").text, "Máy chủ sẽ bảo trì lúc 2 giờ");
    EXPECT_FALSE(notice.node("defaultDescription").visible);
    // The picture reaches the cache in its own time (a run or two).
    for (int run = 0; run < 5 && !cached("/pic/promo.png"); ++run)
        ASSERT_EQ(play("wait-for notifyDialog 300\nwait 200\n").status, 0);
    EXPECT_TRUE(cached("/pic/promo.png"));

    // The daily reward dialog opens over the home screen and has to be claimed and closed first.
    // The last 200 frames outlast a promotion's turn of 180, and a lone promotion follows itself,
    // so the ID is still 3.
    const auto home = play(
        "wait-for notifyDialog 300\ntap-node noButton\nwait-for home 300\nwait 30\n"
        "tap-node rewardClaimButton\nwait 20\ntap-node rewardCloseButton\nwait 200\n");
    ASSERT_EQ(home.status, 0) << home.err;
    EXPECT_EQ(home.scene(), "HomeScene");
    EXPECT_TRUE(home.dialogs().empty());
    EXPECT_TRUE(home.node("promotionButton").visible);
    EXPECT_EQ(home.fact("home", "promotion"), 3);
    // A well-formed answer must leave no warning from the configuration service.
    EXPECT_EQ(countLines(home.err, "W/config"), 0) << home.err;
}

TEST_F(ConfigurationGameTest, ReadyPromotionsTakeTurnsEveryThreeSeconds) {
    answer("/pic/other.jpg", {200, std::string(Png, PngSize)});
    // A notice holds the launch scene, so the answer is in before the home
    // screen whatever the speed of the frames.
    answer("/verify", {200, R"({"Code":-1,"Message":"m","Info":{"VersionCode":"1.0","Promotes":[)"
                            R"({"ID":8,"ImgUrls":[")" +
                                url("/pic/other.jpg") + R"("]},{"ID":3,"ImgUrls":[")" +
                                url("/pic/promo.png") + R"("]},{"ID":5,"ImgUrls":[]}]}})"});
    const std::string past = "wait-for notifyDialog 600\ntap-node noButton\n";
    // The pictures reach the cache in their own time (a run or two).
    for (int run = 0; run < 5 && !(cached("/pic/other.jpg") && cached("/pic/promo.png")); ++run)
        ASSERT_EQ(play(past).status, 0);
    // A promotion whose picture is not cached is left out of the turns, so the sequence below
    // holds only once both files are there. Promotion 5 lists no pictures at all, which counts as
    // ready.
    ASSERT_TRUE(cached("/pic/other.jpg") && cached("/pic/promo.png"));

    const std::string home = past +
                             "wait-for home 300\nwait 30\ntap-node rewardClaimButton\nwait 20\n"
                             "tap-node rewardCloseButton\nwait 30\n";
    // The turns go in id order: 3, 5 (no picture: the button hides), 8, 3.
    struct Row {
        int turns;
        // Null stands for a turn without a picture; fact() also gives null when the node adds no
        // such member.
        nlohmann::json promotion;
    };
    const Row rows[] = {{0, 3}, {1, nullptr}, {2, 8}, {3, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.turns);
        // Three seconds are 180 frames, and one more frame lands just past the change. Each row is
        // a fresh run that counts from the first turn: two turns wait 361 frames and find 8, three
        // wait 541 and are back at 3.
        const auto shown = play(home + "wait " + std::to_string(row.turns * 180 + 1) + "\n");
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.fact("home", "promotion"), row.promotion);
        EXPECT_EQ(shown.node("promotionButton").visible, !row.promotion.is_null());
    }
}

TEST_F(ConfigurationGameTest, UpdateOffers) {
    struct Row {
        const char* what;
        const char* info;
        // False means the run must end while the launch scene is still up.
        bool reachesHome;
    };
    const Row rows[] = {
        {"same version: nothing", R"("VersionCode":"1.0")", true},
        {"a newer version, declined", R"("VersionCode":"2.0","UpdateUrl":"market://thirteen")",
         true},
        {"a forced update, declined: the game ends",
         R"("VersionCode":"2.0","MustUpdate":true,"UpdateUrl":"market://thirteen")", false},
        {"a forced update, tried: the game ends",
         R"("VersionCode":"2.0","MustUpdate":true,"UpdateUrl":"market://thirteen")", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        answer("/verify", {200, std::string(R"({"Code":1,"Info":{)") + row.info + "}}"});
        // The row's own words steer the script: "2.0" in the answer means an offer is expected,
        // and "tried" in the description picks the try button. Rewording a row can therefore
        // change what it tests.
        const bool offer = std::string(row.info).find("2.0") != std::string::npos;
        const bool tries = std::string(row.what).find("tried") != std::string::npos;
        // After a forced update the home screen never comes, yet the script still waits for it:
        // the game has to end by itself first, with status 0 and the launch scene in the dump.
        const std::string steps = offer ? std::string("wait-for notifyDialog 300\ntap-node ") +
                                              (tries ? "tryButton" : "noButton") +
                                              "\nwait-for home 300\nwait 10\n"
                                        : "wait-for home 300\nwait 10\n";
        const auto shown = play(steps);
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.scene(), row.reachesHome ? "HomeScene" : "LaunchScene");
    }
}

TEST_F(ConfigurationGameTest, TheServiceCanEndTheGame) {
    answer("/verify", {200, R"({"Code":-2})"});
    // 300 frames are five seconds, twice the 150 frames the launch scene and its fade normally
    // take, so a launch scene at the end means the home screen was never opened.
    const auto shown = play("wait 300\n");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.scene(), "LaunchScene");
    EXPECT_TRUE(shown.dialogs().empty());
}

TEST_F(ConfigurationGameTest, BadAnswersAreLoggedOnceAndIgnored) {
    struct Row {
        const char* what;
        Answer answer;
        const char* log;  // the one line logged
    };
    // Several rows carry a Code of -2, which ends the game when obeyed, so reaching the home
    // screen proves the answer was dropped. The huge body is valid JSON with just over 3 MB of
    // filler (3 << 20 bytes), leaving its size as the only reason to refuse it.
    const Row rows[] = {
        {"not JSON", {200, "<html>maintenance</html>"}, "not JSON"},
        {"wrong member types", {200, R"({"Code":"-2","Info":[]})"}, "no integer"},
        {"a huge body",
         {200, R"({"Code":-2,"x":")" + std::string(3 << 20, 'x') + "\"}"},
         "larger than"},
        {"an HTTP error", {503, R"({"Code":-2})"}, "HTTP status 503"},
        {"a picture that is not http",
         {200,
          R"({"Code":1,"Info":{"VersionCode":"1.0","Promotes":[{"ID":1,"ImgUrls":["file:///etc/passwd"]}]}})"},
         "picture address refused"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        answer("/verify", row.answer);
        // Scripted frames run faster than the clock: enough of them for the
        // local answer to arrive. (Pictures that fail are tested without a
        // window, where the answer's arrival is stepped.)
        const auto shown = play("wait-for home 300\nwait 240\n");
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.scene(), "HomeScene");
        EXPECT_EQ(shown.dialogs(), (std::vector<std::string>{"DailyRewardDialog"}));
        EXPECT_FALSE(shown.node("promotionButton").visible);
        // The two counts work together: one warning in all, and the row's reason found on exactly
        // one line.
        EXPECT_EQ(countLines(shown.err, "W/config"), 1) << shown.err;
        EXPECT_EQ(countLines(shown.err, row.log), 1) << shown.err;
    }
}

TEST_F(ConfigurationGameTest, NoServerOrAStalledOneDelaysNothing) {
    struct Row {
        const char* what;
        std::string endpoint;
    };
    // Should this answer be obeyed when it comes, it would end the game, so it must not arrive
    // unnoticed within the run.
    answer("/stall", {200, R"({"Code":-2})", true});
    const Row rows[] = {
        {"a refused connection", "http://127.0.0.1:1/verify?"},
        {"a server that stalls", url("/stall?")},
        {"no endpoint at all", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Overrides the address from SetUp for this row's run.
        game_.setEnvironment("THIRTEEN_CONFIG_URL", row.endpoint);
        // The home screen comes at its time: two seconds and the half-second
        // fade are 150 frames, before the stalled answer (3 s) could come.
        const auto shown = play("wait 175\n");
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.scene(), "HomeScene");
        // The 25 frames left after the 150 are for the reward dialog to open.
        EXPECT_EQ(shown.dialogs(), (std::vector<std::string>{"DailyRewardDialog"}));
    }
}

}  // namespace
}  // namespace lanterra
