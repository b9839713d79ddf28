// The real game with display choices stored in its data folder beforehand:
// the window comes back at the size and in the full screen it was left in,
// and at the instant animation speed the dealt cards are in the hand at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "ScreenPixels.h"
#include "app/components/DataKey.h"
#include "app/components/Preferences.h"
#include "app/main/ResourcePackages.h"
#include "gx/data/Data.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Image.h"

namespace lanterra {
namespace {

using thirteen::testing::colourAt;
using thirteen::testing::GameProcess;
using thirteen::testing::Rgb;

enum class Ink { Black, Red, Green, Blue };

// The ink of a card's index: the most common strong colour in the corner
// where both face styles print it.
Ink indexInk(const stage::Image& image, const nlohmann::json& card) {
    const float x = card["x"].get<float>(), y = card["y"].get<float>();
    const float w = card["w"].get<float>(), h = card["h"].get<float>();
    int counts[4] = {};
    for (float dx = 0.08f; dx < 0.3f; dx += 0.02f) {
        for (float dy = 0.72f; dy < 0.95f; dy += 0.02f) {
            const Rgb c = colourAt(image, x + w * dx, y + h * dy);
            if (c.r < 90 && c.g < 90 && c.b < 90)
                ++counts[static_cast<int>(Ink::Black)];
            else if (c.r > c.g + 60 && c.r > c.b + 60)
                ++counts[static_cast<int>(Ink::Red)];
            else if (c.g > c.r + 40 && c.g > c.b + 20)
                ++counts[static_cast<int>(Ink::Green)];
            else if (c.b > c.r + 60 && c.b > c.g + 30)
                ++counts[static_cast<int>(Ink::Blue)];
        }
    }
    return static_cast<Ink>(std::max_element(std::begin(counts), std::end(counts)) - counts);
}

bool isUsersFaceUpCard(const nlohmann::json& node) {
    return node.value("class", "") == "CardSprite" && node["seat"].is_number() &&
           node["seat"] == 0 && node.value("visible", false) && node.value("faceUp", false);
}

// The dump writes "10♦"; the suit is its last symbol.
char suitOf(const std::string& card) {
    const std::pair<const char*, char> suits[] = {{"♠", 's'}, {"♣", 'c'}, {"♦", 'd'}, {"♥", 'h'}};
    for (const auto& [symbol, suit] : suits) {
        if (card.ends_with(symbol))
            return suit;
    }
    return '?';
}

// The steepest step in brightness between neighbouring pixels across the
// indices of the user's cards, in a screenshot of `pixels` pixels a point:
// a picture drawn at the screen's own resolution steps from paper to ink in
// a pixel, one stretched from fewer pixels in two.
int steepestIndexStep(const stage::Image& image, const nlohmann::json& dump, float pixels) {
    int steepest = 0;
    for (const auto& node : dump["nodes"]) {
        if (!isUsersFaceUpCard(node))
            continue;
        const float x = node["x"].get<float>(), y = node["y"].get<float>();
        const float w = node["w"].get<float>(), h = node["h"].get<float>();
        const int left = static_cast<int>((x + w * 0.08f) * pixels);
        const int right = static_cast<int>((x + w * 0.3f) * pixels);
        const int top = static_cast<int>((320 - y - h * 0.95f) * pixels);
        const int bottom = static_cast<int>((320 - y - h * 0.72f) * pixels);
        for (int py = top; py < bottom; ++py) {
            for (int px = left; px < right; ++px) {
                auto brightness = [&](int at) {
                    const std::uint32_t p = image.getPixel(at, py);
                    return static_cast<int>((p >> 24) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF));
                };
                steepest = std::max(steepest, std::abs(brightness(px + 1) - brightness(px)) / 3);
            }
        }
    }
    return steepest;
}

class DisplayGameTest : public ::testing::Test {
protected:
    // Stores through the game's own store, as a run before this one would have.
    void store(const std::function<void()>& write) const {
        Preferences preferences(game_.dataDir() + "/thirteen-save.dx");
        preferences.initialize();
        write();
    }
    // The size of the last frame of a short run.
    std::pair<int, int> shotSize(const std::vector<std::string>& extra) const {
        std::vector<std::string> arguments = {"--fixed-step", "--frames", "5", "--screenshot",
                                              game_.file("shot.png")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const auto run = game_.run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        stage::RefPtr<stage::Image> image = stage::Image::create();
        if (!image->initWithImageFile(game_.file("shot.png")))
            return {0, 0};
        return {image->getWidth(), image->getHeight()};
    }
    // The user's cards that lie face up in the hand when the script ends.
    int cardsInHand(const std::string& script) const {
        const std::string file = game_.file("deal.script");
        std::ofstream(file) << script;
        const auto run = game_.run({"--fixed-step", "--open", "table-casino-new", "--script", file,
                                    "--dump-nodes", game_.file("dump.json")});
        EXPECT_EQ(run.status, 0) << run.err;
        const auto dump = nlohmann::json::parse(GameProcess::readFile(game_.file("dump.json")));
        int shown = 0;
        for (const auto& node : dump["nodes"]) {
            if (isUsersFaceUpCard(node))
                ++shown;
        }
        return shown;
    }
    void TearDown() override { stage::AutoreleasePool::getInstance().clear(); }

    GameProcess game_;
};

TEST_F(DisplayGameTest, TheWindowComesBackAsItWasLeft) {
    struct Case {
        const char* why;
        bool fullScreen;
        const char* size;
        std::vector<std::string> arguments;
        int width, height;  // 0: larger than the default window
    };
    const Case cases[] = {
        {"nothing stored", false, "", {}, 960, 640},
        {"a stored size", false, "800x600", {}, 800, 600},
        {"a damaged size", false, "800x", {}, 960, 640},
        {"a size past the limits", false, "20x9000", {}, 960, 640},
        {"--size wins over both", true, "800x600", {"--size", "720x480"}, 720, 480},
        {"full screen", true, "800x600", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        store([&] {
            gx::set<Data<DataKey::FullScreen>>(c.fullScreen);
            gx::set<Data<DataKey::WindowSize>>(std::string(c.size));
        });
        const auto [width, height] = shotSize(c.arguments);
        if (c.width == 0) {
            EXPECT_GT(width, 960);
            EXPECT_GT(height, 640);
        } else {
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
        }
    }
}

// Forty frames into a new deal the cards are still on their way at the
// normal speed; at the instant speed every one of the thirteen has landed.
TEST_F(DisplayGameTest, AtTheInstantSpeedTheDealtCardsLandAtOnce) {
    const std::string script = "wait 40\n";
    EXPECT_LT(cardsInHand(script), 13);
    store([] { gx::set<Data<DataKey::AnimationSpeed>>(2u); });
    EXPECT_EQ(cardsInHand(script), 13);
}

// Each face style in either deck: in the four-colour deck clubs are green and
// diamonds blue, spades and hearts keep black and red.
TEST_F(DisplayGameTest, TheFourColourDeckInksEachSuitApart) {
    struct Case {
        unsigned style;
        std::map<char, Ink> inks;
    };
    const Case cases[] = {
        {0, {{'s', Ink::Black}, {'c', Ink::Black}, {'d', Ink::Red}, {'h', Ink::Red}}},
        {2, {{'s', Ink::Black}, {'c', Ink::Green}, {'d', Ink::Blue}, {'h', Ink::Red}}},
        {1, {{'s', Ink::Black}, {'c', Ink::Black}, {'d', Ink::Red}, {'h', Ink::Red}}},
        {3, {{'s', Ink::Black}, {'c', Ink::Green}, {'d', Ink::Blue}, {'h', Ink::Red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        store([&] { gx::set<Data<DataKey::CardFrontStyle>>(c.style); });
        const std::string script = game_.file("hand.script");
        std::ofstream(script) << "wait 300\n";
        const auto run = game_.run({"--fixed-step", "--open", "table-casino-new", "--script",
                                    script, "--screenshot", game_.file("hand.png"), "--dump-nodes",
                                    game_.file("hand.json")});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto dump = nlohmann::json::parse(GameProcess::readFile(game_.file("hand.json")));
        stage::RefPtr<stage::Image> image = stage::Image::create();
        ASSERT_TRUE(image->initWithImageFile(game_.file("hand.png")));
        int checked = 0;
        for (const auto& node : dump["nodes"]) {
            if (!isUsersFaceUpCard(node))
                continue;
            const std::string card = node["card"].get<std::string>();
            SCOPED_TRACE(card);
            EXPECT_EQ(indexInk(*image, node), c.inks.at(suitOf(card)));
            ++checked;
        }
        EXPECT_EQ(checked, 13);
    }
}

// At 1920 × 1280 the cards come from the four-times package and their
// indices are as sharp as at 960 × 640; without that package the same
// screen is a stretched copy of the twice one, and it shows.
TEST_F(DisplayGameTest, ALargeWindowDrawsCardsAsSharpAsTheDefaultOne) {
    auto steepest = [&](const std::string& size, float pixels) {
        const std::string script = game_.file("sharp.script");
        std::ofstream(script) << "wait 120\n";
        const auto run = game_.run({"--fixed-step", "--size", size, "--open", "table-casino-new",
                                    "--script", script, "--screenshot", game_.file("sharp.png"),
                                    "--dump-nodes", game_.file("sharp.json")});
        EXPECT_EQ(run.status, 0) << run.err;
        stage::RefPtr<stage::Image> image = stage::Image::create();
        if (!image->initWithImageFile(game_.file("sharp.png")))
            return 0;
        return steepestIndexStep(
            *image, nlohmann::json::parse(GameProcess::readFile(game_.file("sharp.json"))), pixels);
    };
    const int small = steepest("960x640", 2);
    const int large = steepest("1920x1280", 4);
    EXPECT_GT(small, 100);
    EXPECT_GE(large * 20, small * 17) << small << " at 960 x 640, " << large << " at 1920 x 1280";

    const std::string generated = game_.file("generated");
    std::filesystem::copy(ResourcePackages::generatedRoot(), generated,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(generated + "/Resources-main/ipadhd");
    game_.setEnvironment("THIRTEEN_RESOURCES", generated);
    const int stretched = steepest("1920x1280", 4);
    EXPECT_LT(stretched * 10, small * 8) << stretched << " stretched from the twice package";
}

}  // namespace
}  // namespace lanterra
