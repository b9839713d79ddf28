/*
 * Drives WebService from the request to its effects: the query it sends, the verdict Config draws
 * from the answer, the pictures stored on disk and the events raised. verify() only starts a
 * request, so each test calls settle() before it looks at results, and pictures are fetched in a
 * second step by downloadMissingPictures(). Failures are checked by what stays unchanged and by a
 * single log line. Several tests run many cases against the same singletons and therefore clear
 * the recorded state between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/services/config/PictureCache.h"
#include "gx/data/Md5.h"
#include "tests/app/services/config/ConfigServerFixture.h"

namespace lanterra {
namespace {

class WebServiceTest : public testing::ConfigServerFixture {
protected:
    // Promotion 9 has two pictures and event 2 has one, all with addresses on the fixture's
    // server. The version named is the one the program reports itself, so no update is on offer
    // and the verdict depends on the code alone.
    std::string promotionAnswer(int code) const {
        return R"({"Code":)" + std::to_string(code) +
               R"(,"Message":"Máy chủ bảo trì","Url":"https://example.test/news","Info":{)"
               R"("VersionCode":"1.0","Promotes":[{"ID":9,"Link":"https://example.test/game",)"
               R"("BundleId":"com.example.game","ImgUrls":[")" +
               url("/pic/nine.png") + R"(",")" + url("/pic/nine-pressed.jpg") +
               R"("]}],"Events":[{"ID":2,"ImgUrls":[")" + url("/pic/event.png") + R"("]}]}})";
    }
    // All three paths serve the same PNG bytes, the .jpg one too, so each picture takes
    // png_.size() bytes in the cache.
    void servePictures() {
        for (const char* path : {"/pic/nine.png", "/pic/nine-pressed.jpg", "/pic/event.png"})
            reply(path, {200, png_, "image/png"});
    }
    // Works out the file name without PictureCache: the MD5 of the full address, then .png if the
    // path contains it, otherwise .jpg. The test thus does not rely on the code it checks.
    bool cached(const std::string& path) const {
        return std::filesystem::is_regular_file(
            data_.file(gx::generateMd5(url(path)) +
                       (path.find(".png") != std::string::npos ? ".png" : ".jpg")));
    }
};

TEST_F(WebServiceTest, WithoutAnEndpointNothingIsSent) {
    // Takes back the endpoint that SetUp() has just published.
    unsetenv(WebService::EndpointVariable);
    EXPECT_EQ(WebService::endpoint(), "");  // the build's setting is empty by default
    // False tells the caller that no request was started, so no event will follow.
    EXPECT_FALSE(WebService::getInstance().verify());
    settle();
    EXPECT_TRUE(requests().empty());
}

TEST_F(WebServiceTest, TheRequestDescribesTheInstallation) {
    reply("/verify", {200, R"({"Code":0})"});
    ASSERT_TRUE(WebService::getInstance().verify());
    settle();
    ASSERT_EQ(requests().size(), 1u);
    const httplib::Params& query = queries_.at(0);
    // The marker keeps a missing parameter apart from an empty one: dname has to be sent although
    // its value is empty.
    const auto value = [&](const char* name) {
        const auto found = query.find(name);
        return found == query.end() ? std::string("<absent>") : found->second;
    };
    EXPECT_EQ(value("store"), "desktop");
    EXPECT_EQ(value("vcode"), "1.0");
    EXPECT_EQ(value("partner"), Config::getInstance().getPartner());
    EXPECT_EQ(value("bundleid"), Config::getBundleId());
    EXPECT_EQ(value("did"), Config::getUDID());
    EXPECT_EQ(value("lang"), "vi");
    EXPECT_EQ(value("dname"), "");
    EXPECT_FALSE(value("cer").empty());
    // stoull() throws on text that is not a number, so a missing tick fails the test as well.
    EXPECT_GT(std::stoull(value("tick")), 1'600'000'000'000'000ull);
    // An answer with code 0 raises the event too; it reports that an answer was taken, not that
    // there is something to show.
    EXPECT_EQ(events_[WebService::ConfigDoneEvent].size(), 1u);
}

TEST_F(WebServiceTest, TheAddressHoldsNoWhitespace) {
    VerifyParameters parameters;
    parameters.partner = "p";
    parameters.deviceId = "my device\t1";
    parameters.appVersion = "0.1 beta\n";
    parameters.tick = 42;
    const std::string address = WebService::buildUrl("http://h.test/ verify?", parameters);
    EXPECT_EQ(address.find_first_of(" \t\n\r\f\v"), std::string::npos) << address;
    EXPECT_NE(address.find("did=mydevice1&"), std::string::npos) << address;
    EXPECT_NE(address.find("bversion=0.1beta&"), std::string::npos) << address;
    // rfind() with position 0 can match only at the start, so this checks the beginning of the
    // address.
    EXPECT_EQ(address.rfind("http://h.test/verify?partner=p&", 0), 0u) << address;
}

TEST_F(WebServiceTest, ANoticeWithPromotionsIsTakenAndItsPicturesCached) {
    reply("/verify", {200, promotionAnswer(Config::StatusNotice)});
    servePictures();
    ASSERT_TRUE(WebService::getInstance().verify());
    settle();
    ASSERT_EQ(events_[WebService::ConfigDoneEvent].size(), 1u);
    const Config& config = Config::getInstance();
    EXPECT_EQ(config.getVerdict(), Config::Verdict::Notice);
    EXPECT_EQ(config.getApiMessage(), "Máy chủ bảo trì");
    EXPECT_EQ(config.getApiUrl(), "https://example.test/news");

    // A reference into Config's own data: the same promotion is looked at again after the
    // downloads, when it must have become ready.
    AppEvent& promotion = Config::getInstance().getAppVersion().promotes.at(9);
    // The answer has been handled by now, yet no picture is there: taking an answer does not fetch
    // its pictures.
    EXPECT_FALSE(promotion.iSReadyForShow());
    WebService::getInstance().downloadMissingPictures();
    settle();
    EXPECT_TRUE(cached("/pic/nine.png"));
    EXPECT_TRUE(cached("/pic/nine-pressed.jpg"));
    EXPECT_TRUE(cached("/pic/event.png"));
    // One event is raised for each picture and carries the campaign's id, so promotion 9 appears
    // twice. Pictures of events are reported under a name of their own.
    EXPECT_EQ(events_[WebService::PromoteImageDoneEvent], (std::vector<int>{9, 9}));
    EXPECT_EQ(events_[WebService::EventImageDoneEvent], (std::vector<int>{2}));
    EXPECT_TRUE(promotion.iSReadyForShow());
    // Index 0 is the picture the answer lists second, so callers must not expect the order of the
    // answer; it is the first in string order, since '-' sorts before '.'. An index past the two
    // pictures gives an empty path.
    EXPECT_EQ(promotion.getImgPath(0), PictureCache::pathFor(url("/pic/nine-pressed.jpg")));
    EXPECT_EQ(promotion.getImgPath(2), "");
    EXPECT_TRUE(logs_.empty()) << logs_.front();

    // Cached pictures are not fetched again.
    const std::size_t before = requests().size();
    WebService::getInstance().downloadMissingPictures();
    settle();
    EXPECT_EQ(requests().size(), before);
}

TEST_F(WebServiceTest, VerdictsOfTheService) {
    struct Row {
        std::string body;
        Config::Verdict verdict;
        bool mustUpdate;
    };
    // The program reports version 1.0. Code 1 with version 2.0 offers an update, while code 0 with
    // the same version does not, and the negative codes decide without any Info. The last row
    // shows that MustUpdate is stored even where no version is named, though the verdict stays
    // None.
    const Row rows[] = {
        {R"({"Code":1,"Info":{"VersionCode":"1.0"}})", Config::Verdict::None, false},
        {R"({"Code":1,"Info":{"VersionCode":"2.0","UpdateUrl":"https://u.test"}})",
         Config::Verdict::OfferUpdate, false},
        {R"({"Code":1,"Info":{"VersionCode":"2.0","MustUpdate":true}})",
         Config::Verdict::OfferUpdate, true},
        {R"({"Code":0,"Info":{"VersionCode":"2.0"}})", Config::Verdict::None, false},
        {R"({"Code":-2})", Config::Verdict::ShutDown, false},
        {R"({"Code":-1,"Message":"m"})", Config::Verdict::Notice, false},
        // No version named: nothing to offer.
        {R"({"Code":1})", Config::Verdict::None, false},
        {R"({"Code":1,"Info":{}})", Config::Verdict::None, false},
        {R"({"Code":1,"Info":{"UpdateUrl":"https://u.test","MustUpdate":true}})",
         Config::Verdict::None, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        // Config is shared by all rows. Without this, the version from one row could still be
        // there for a later row that names none.
        Config::getInstance().clear();
        reply("/verify", {200, row.body});
        ASSERT_TRUE(WebService::getInstance().verify());
        settle();
        EXPECT_EQ(Config::getInstance().getVerdict(), row.verdict);
        EXPECT_EQ(Config::getInstance().getAppVersion().mustUpdate, row.mustUpdate);
    }
}

TEST_F(WebServiceTest, BadAnswersAreLoggedOnceAndChangeNothing) {
    struct Row {
        testing::Reply reply;
        const char* reason;
        const char* log;
    };
    // Most bodies would have an effect if they were read: version 9 would be an update and code -2
    // a shutdown. The error status and the stall therefore show that such a body is ignored. The
    // padding of 2 << 20 is 2097152 bytes, twice the mebibyte an answer may have.
    const Row rows[] = {
        {{200, "<html>oops</html>", "text/html"}, "not JSON", "not JSON"},
        {{200, R"({"Code":"1","Info":{"VersionCode":"9"}})"},
         "Code of the wrong type",
         "no integer \"Code\""},
        {{200,
          R"({"Code":1,"Info":{"VersionCode":"9"},"Pad":")" + std::string(2 << 20, 'x') + "\"}"},
         "a body over the limit",
         "larger than"},
        {{500, R"({"Code":-2})"}, "an HTTP error", "HTTP status 500"},
        {{200, ""}, "an empty body", "empty answer"},
        {{200, R"({"Code":-2})", "application/json", true}, "a server that stalls", "failed"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        // Both records grow during a test, so they are emptied to count this row alone.
        logs_.clear();
        events_.clear();
        reply("/verify", row.reply);
        // True says only that the request was started; its failure shows up later, in the log.
        ASSERT_TRUE(WebService::getInstance().verify());
        settle();
        EXPECT_TRUE(events_[WebService::ConfigDoneEvent].empty());
        // Config is not cleared between the rows, so a change made by one of them would also show
        // in those after it.
        EXPECT_EQ(Config::getInstance().getApiStatusCode(), 0);
        EXPECT_EQ(Config::getInstance().getVerdict(), Config::Verdict::None);
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_NE(logs_[0].find(row.log), std::string::npos) << logs_[0];
    }
}

TEST_F(WebServiceTest, ARefusedConnectionIsLoggedOnce) {
    // Replaces the fixture's endpoint by a port on which no listener is expected, so the
    // connection fails at once and no timeout has to pass.
    setenv(WebService::EndpointVariable, "http://127.0.0.1:1/verify?", 1);
    ASSERT_TRUE(WebService::getInstance().verify());
    settle();
    EXPECT_TRUE(events_[WebService::ConfigDoneEvent].empty());
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("configuration request failed"), std::string::npos) << logs_[0];
}

TEST_F(WebServiceTest, BadPicturesAreNotCached) {
    struct Row {
        const char* path;
        testing::Reply reply;
        const char* reason;
        const char* log;
    };
    // The first row has a good status and picture type, so only a look at the bytes can refuse it.
    // MaxPictureBytes + 1 is the smallest size over the limit.
    const Row rows[] = {
        {"/pic/text.png",
         {200, "this is no picture", "image/png"},
         "does not decode",
         "not a PNG or JPEG"},
        {"/pic/gone.png", {404, "missing", "text/plain"}, "not found", "HTTP status 404"},
        {"/pic/empty.jpg", {200, "", "image/jpeg"}, "empty", "empty answer"},
        {"/pic/huge.png",
         {200, std::string(WebService::MaxPictureBytes + 1, 'x'), "image/png"},
         "over the limit",
         "larger than"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        logs_.clear();
        events_.clear();
        reply(row.path, row.reply);
        const std::string address = url(row.path);
        // Starts the download directly, so no configuration answer is needed for these cases.
        WebService::getInstance().downloadImg(address, 5, PictureCache::pathFor(address), false);
        settle();
        EXPECT_FALSE(cached(row.path));
        EXPECT_TRUE(events_[WebService::PromoteImageDoneEvent].empty());
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_NE(logs_[0].find(row.log), std::string::npos) << logs_[0];
    }
}

TEST_F(WebServiceTest, PicturesNoAnswerNamesAreRemoved) {
    reply("/verify", {200, promotionAnswer(Config::StatusNotice)});
    servePictures();
    ASSERT_TRUE(WebService::getInstance().verify());
    settle();
    WebService::getInstance().downloadMissingPictures();
    settle();
    ASSERT_TRUE(cached("/pic/nine.png") && cached("/pic/event.png"));
    // The name has the form of a cached picture but its address is in no answer, so it stands for
    // a campaign that has ended. The other file lies in the same folder under a name of a
    // different form and must survive.
    const std::string stale = data_.file(gx::generateMd5("https://old.test/a.png") + ".png");
    const std::string other = data_.file("thirteen-save.dx");
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before the next answer arrives.
    std::ofstream(stale) << "an old campaign";
    std::ofstream(other) << "not a picture of the cache";

    // This answer names one of the three cached pictures. The clean-up follows from taking the
    // answer; no download has to be started for it.
    reply("/verify", {200, R"({"Code":0,"Info":{"Promotes":[{"ID":9,"ImgUrls":[")" +
                               url("/pic/nine.png") + R"("]}]}})"});
    ASSERT_TRUE(WebService::getInstance().verify());
    settle();
    EXPECT_TRUE(cached("/pic/nine.png"));
    EXPECT_FALSE(cached("/pic/nine-pressed.jpg"));
    EXPECT_FALSE(cached("/pic/event.png"));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(other));

    // An Info without campaigns names no picture, so even the last one goes.
    reply("/verify", {200, R"({"Code":0,"Info":{}})"});
    ASSERT_TRUE(WebService::getInstance().verify());
    settle();
    EXPECT_FALSE(cached("/pic/nine.png"));
}

TEST_F(WebServiceTest, TheCacheTakesNoPictureBeyondItsRoom) {
    // Room for exactly two of the three pictures, as all have the same size.
    WebService::getInstance().setCacheLimitBytes(png_.size() * 2);
    reply("/verify", {200, promotionAnswer(Config::StatusNotice)});
    servePictures();
    ASSERT_TRUE(WebService::getInstance().verify());
    settle();
    WebService::getInstance().downloadMissingPictures();
    settle();
    // Put back before the checks, because the service is shared with later tests and a failed
    // ASSERT below would leave the test early.
    WebService::getInstance().setCacheLimitBytes(WebService::MaxCacheBytes);
    // Adding the three results counts the files, since which two of them get in does not matter
    // here.
    EXPECT_EQ(cached("/pic/nine.png") + cached("/pic/nine-pressed.jpg") + cached("/pic/event.png"),
              2);
    // The two pictures fill the limit to the byte, so a picture that just fits is still taken.
    EXPECT_EQ(PictureCache::cachedBytes(), png_.size() * 2);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("the picture cache is full"), std::string::npos) << logs_[0];
}

TEST_F(WebServiceTest, PictureNamesComeFromTheWholeAddress) {
    struct Row {
        const char* url;
        const char* extension;
    };
    // The whole address goes into the hash, query included, so "promo.png?size=2" and "promo.png"
    // would be two files. The extension is still found in front of the query, and an address
    // without a known one gets .jpg. The dots and slashes of the third row end up in the hash and
    // not in the file name, so the path stays inside the data folder.
    const Row rows[] = {
        {"https://cdn.test/a/b/promo.jpg", ".jpg"},
        {"https://cdn.test/promo.png?size=2", ".png"},
        {"https://cdn.test/../../etc/passwd", ".jpg"},
        {"https://cdn.test/picture", ".jpg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(PictureCache::fileNameFor(row.url), gx::generateMd5(row.url) + row.extension);
        EXPECT_EQ(PictureCache::pathFor(row.url),
                  data_.file(gx::generateMd5(row.url) + row.extension));
    }
}

}  // namespace
}  // namespace lanterra
