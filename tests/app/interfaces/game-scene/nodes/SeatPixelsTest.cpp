// The seated table as the player sees it, from the real game: the user's
// hand face up along the bottom, a face-down card at each computer seat, and
// a tapped card standing above the rest.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "ScreenPixels.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Image.h"

namespace {

using thirteen::testing::GameProcess;
using thirteen::testing::Rgb;
using thirteen::testing::colourAt;

// A card face, plain white or under the cream selection highlight; the
// felt is a deep blue.
bool isCardWhite(Rgb c) {
    return c.r > 200 && c.g > 190;
}

class SeatPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string script = game_.file("tap.script");
        // The leftmost card shows its left edge; it is tapped once the deal has landed.
        std::ofstream(script) << "wait 300\ntap 75 50\nwait 30\n";
        const auto run =
            game_.run({"--open", "table-casino-new", "--script", script, "--screenshot",
                       game_.file("table.png"), "--dump-nodes", game_.file("dump.json")});
        ASSERT_EQ(run.status, 0) << run.err;
        dump_ = nlohmann::json::parse(GameProcess::readFile(game_.file("dump.json")));
        image_ = stage::Image::create();
        ASSERT_TRUE(image_->initWithImageFile(game_.file("table.png")));
        ASSERT_EQ(image_->getWidth(), 960);
    }
    std::vector<nlohmann::json> userCards() const {
        std::vector<nlohmann::json> cards;
        for (const auto& node : dump_["nodes"]) {
            if (node.value("class", "") == "CardSprite" && node["seat"] == 0 &&
                node.value("visible", false))
                cards.push_back(node);
        }
        return cards;
    }

    GameProcess game_;
    nlohmann::json dump_;
    stage::RefPtr<stage::Image> image_;
    // No frame runs here: release what the frame's pool still holds.
    void TearDown() override { stage::AutoreleasePool::getInstance().clear(); }
};

TEST_F(SeatPixelsTest, TheUsersHandIsFaceUpAndATappedCardStandsUp) {
    const auto cards = userCards();
    ASSERT_FALSE(cards.empty());
    float lowest = 1e9, highest = -1e9;
    const nlohmann::json* left = &cards.front();
    for (const auto& c : cards) {
        EXPECT_TRUE(c["faceUp"].get<bool>()) << c["card"];
        lowest = std::min(lowest, c["y"].get<float>());
        highest = std::max(highest, c["y"].get<float>());
        if (c["x"].get<float>() < (*left)["x"].get<float>())
            left = &c;
    }
    EXPECT_NEAR(highest - lowest, 15, 0.5) << "the tapped card is raised 15 points";
    EXPECT_FLOAT_EQ((*left)["y"].get<float>(), highest);
    // Dump boxes are corners and sizes: white card face above the row where
    // only the raised card reaches, on its uncovered left edge.
    const float top = lowest + cards.front()["h"].get<float>();
    const float leftEdge = (*left)["x"].get<float>() + 6;
    EXPECT_TRUE(isCardWhite(colourAt(*image_, leftEdge, top + 8)));
    EXPECT_TRUE(isCardWhite(colourAt(*image_, 240, lowest + 20)));
    EXPECT_FALSE(isCardWhite(colourAt(*image_, 240, top + 8)));
}

TEST_F(SeatPixelsTest, EveryComputerSeatShowsAFaceDownCard) {
    int seen = 0;
    for (const auto& node : dump_["nodes"]) {
        const std::string path = node.value("path", "");
        if (node.value("name", "") != "cardSprite" || path.find("UserPlayer") != std::string::npos)
            continue;
        if (!node.value("visible", false))
            continue;
        SCOPED_TRACE(path);
        ++seen;
        // The back is a red pattern in a white frame.
        const Rgb centre = colourAt(*image_, node["x"].get<float>() + node["w"].get<float>() / 2,
                              node["y"].get<float>() + node["h"].get<float>() / 2 - 12);
        EXPECT_GT(centre.r, centre.b + 40);
    }
    EXPECT_EQ(seen, 3) << "right, top and left";
}

}  // namespace
