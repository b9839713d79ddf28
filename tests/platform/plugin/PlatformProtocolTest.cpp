/*
 * Checks the rules of the platform layer: which addresses may be opened, how the device id is
 * kept, what the build supplies and how display density becomes a scale. The id tests use real
 * files in temporary folders, where a first load writes what later loads read back. The director
 * and the log sink are shared by the whole process, so tests that change them restore them before
 * they end.
 */
#include <gtest/gtest.h>

#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/plugin/DisplayMetrics.h"
#include "platform/plugin/PlatformProtocol.h"
#include "tests/platform/files/TemporaryFolder.h"

namespace veltro::plugin {
namespace {

// Drops log lines while it lives and puts the former sink back when its scope ends, even if the
// test returns early.
class QuietLog {
public:
    QuietLog()
        : previous_(
              stage::Log::setSink([](stage::LogLevel, const std::string&, const std::string&) {})) {
    }
    ~QuietLog() { stage::Log::setSink(previous_); }

private:
    stage::Log::Sink previous_;
};

TEST(PlatformProtocolTest, OpensWebAddressesOnly) {
    const char* openable[] = {
        "https://play.example.com/store/apps/details?id=thirteen",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/path",
    };
    for (const char* url : openable) {
        SCOPED_TRACE(url);
        EXPECT_TRUE(PlatformProtocol::isOpenableUrl(url));
    }
    struct Bad {
        const char* url;
        const char* reason;
    };
    const Bad refused[] = {
        {"", "empty"},
        {"file:///etc/passwd", "a local file"},
        {"javascript:alert(1)", "script"},
        {"market://details?id=thirteen", "another scheme"},
        {"ftp://example.com", "not the web"},
        {"example.com", "no scheme"},
        {"https://", "no host"},
        {"https:///path", "no host before the path"},
        {"https://example.com/a b", "a space"},
        {"https://example.com/\n--option", "a control character"},
        {" https://example.com", "leading space"},
    };
    QuietLog quiet;
    const PlatformProtocol platform;
    for (const Bad& bad : refused) {
        SCOPED_TRACE(bad.reason);
        EXPECT_FALSE(PlatformProtocol::isOpenableUrl(bad.url));
        // Refused before the system is asked.
        EXPECT_FALSE(platform.openUrl(bad.url));
    }
}

TEST(PlatformProtocolTest, DeviceIdIsMadeOnceAndKept) {
    stage::testing::TemporaryFolder folder;
    const std::string dir = folder.path() + "/";
    const std::string id = PlatformProtocol::loadDeviceId(dir);
    EXPECT_TRUE(PlatformProtocol::isDeviceId(id)) << id;
    EXPECT_EQ(stage::FileUtils::readFile(dir + PlatformProtocol::DeviceIdFile), id);
    EXPECT_EQ(PlatformProtocol::loadDeviceId(dir), id);
    stage::testing::TemporaryFolder other;
    // Another empty folder must give another id, so a constant or a value taken from the machine
    // alone would fail here.
    EXPECT_NE(PlatformProtocol::loadDeviceId(other.path() + "/"), id);
}

TEST(PlatformProtocolTest, DamagedDeviceIdIsReplaced) {
    struct Bad {
        const char* stored;
        const char* reason;
    };
    // The third row has the right 36 characters but no dashes, the fourth the right 8-4-4-4-12
    // shape with one z, and the last a valid id plus one character.
    const Bad cases[] = {
        {"", "empty"},
        {"123", "too short"},
        {"0123456789abcdef0123456789abcdef0123", "no dashes"},
        {"0123456z-89ab-cdef-0123-456789abcdef", "not hexadecimal"},
        {"01234567-89ab-cdef-0123-456789abcdef\n", "a trailing line break"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.reason);
        stage::testing::TemporaryFolder folder;
        const std::string dir = folder.path() + "/";
        // Must succeed, or the load would find no file and the test would pass without meeting the
        // damaged id.
        ASSERT_TRUE(stage::FileUtils::writeFile(dir + PlatformProtocol::DeviceIdFile, bad.stored));
        const std::string id = PlatformProtocol::loadDeviceId(dir);
        EXPECT_TRUE(PlatformProtocol::isDeviceId(id));
        // An equal second load shows that the replacement was written back and not just made up
        // for one call.
        EXPECT_EQ(PlatformProtocol::loadDeviceId(dir), id);
    }
}

TEST(PlatformProtocolTest, VersionComesFromTheBuildAndFinishingEndsTheLoop) {
    const PlatformProtocol platform;
    EXPECT_EQ(platform.getVersionName(), THIRTEEN_VERSION_NAME);
    EXPECT_EQ(platform.getVersionCode(), THIRTEEN_VERSION_CODE);
    EXPECT_FALSE(platform.isAppInstalled("com.example.other"));
    auto& director = stage::Director::getInstance();
    // Clears an end left by an earlier test, so that isEnded() below can only be due to
    // finishActivity().
    director.reset();
    platform.finishActivity();
    EXPECT_TRUE(director.isEnded());
    director.reset();
}

TEST(PlatformProtocolTest, DipScaleFollowsTheDisplayDensity) {
    // The scale is density / 96 held between 1 and 4: 120 / 96 = 1.25, while 1000 / 96 is about
    // 10.4 and becomes 4. Zero, negative and NaN densities give 1.
    const std::pair<float, float> cases[] = {
        {96, 1.0f},   {120, 1.25f}, {144, 1.5f}, {192, 2.0f}, {288, 3.0f},
        {1000, 4.0f}, {50, 1.0f},   {0, 1.0f},   {-5, 1.0f},  {NAN, 1.0f},
    };
    for (auto [dpi, scale] : cases) {
        SCOPED_TRACE(dpi);
        EXPECT_FLOAT_EQ(DisplayMetrics::dipScaleForDensity(dpi), scale);
    }
}

}  // namespace
}  // namespace veltro::plugin
