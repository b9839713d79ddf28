/*
 * Loads an EndingScoreLayer from its scene file with a chosen rank and star count, and checks its
 * labels, icons and level flags once it has entered the scene. The stored star count is the shared
 * state: open writes it before loading, the layer updates it on entering, and the tests read it
 * back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TableFixture.h"
#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/GameSceneLoaders.h"
#include "app/interfaces/game-scene/dialogs/EndingScoreLayer.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/WidgetLoaders.h"
#include "gx/data/Data.h"
#include "gx/loader/Loaders.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

// A file that cannot be opened gives an empty string here, not an error.
std::string layerFile() {
    std::ifstream in(std::string(THIRTEEN_SOURCE_RESOURCES) + "/scenes/" +
                     EndingScoreLayer::SceneFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class EndingScoreLayerTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        gx::registerLoaders(library_);
        registerWidgetLoaders(library_);
        registerGameSceneLoaders(library_);
    }
    // The order matters: stars and rank have to be in place before addChild, since entering the
    // scene is what pays. Returns null if the file does not load as an EndingScoreLayer, so
    // callers assert first.
    EndingScoreLayer* open(int rank, int stars) {
        gx::set<Data<DataKey::Stars>>(stars);
        auto* layer = dynamic_cast<EndingScoreLayer*>(load(library_, layerFile()));
        if (layer != nullptr) {
            layer->setFinalRank(rank);
            scene_->addChild(layer);
            step(0.6f);  // the star count runs for half a second
        }
        return layer;
    }
    stage::NodeLoaderLibrary library_;
};

TEST_F(EndingScoreLayerTest, ThePlaceGivesOrTakesStars) {
    struct Case {
        int rank;
        int storedBefore;
        int storedAfter;
        const char* messageKey;
        const char* argument;
        std::array<bool, 3> stars;
        bool cross;
        bool levelUp;
        bool levelDown;
    };
    // Ranks count from 0 and change the stars by +2, +1, 0 and -1, but not below 0: the fourth row
    // stays at 0 while its message still says 1. A level starts at 7 stars, so 5 to 7 and 6 to 7
    // go up and 7 to 6 goes down. Two stars light the first two icons, a single one only the
    // third.
    const Case cases[] = {
        {0, 5, 7, "ending_score_layer_receive_star", "2", {true, true, false}, false, true, false},
        {1, 6, 7, "ending_score_layer_receive_star", "1", {false, false, true}, false, true, false},
        {2,
         4,
         4,
         "ending_score_layer_receive_star",
         "0",
         {false, false, false},
         false,
         false,
         false},
        {3, 0, 0, "ending_score_layer_take_star", "1", {false, false, true}, true, false, false},
        {3, 7, 6, "ending_score_layer_take_star", "1", {false, false, true}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rank) + " from " + std::to_string(c.storedBefore));
        EndingScoreLayer* layer = open(c.rank, c.storedBefore);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getRankLabel()->getString(), std::to_string(c.rank + 1));
        EXPECT_EQ(layer->getTotalStarLabel()->getString(), std::to_string(c.storedAfter));
        EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), c.storedAfter);
        EXPECT_EQ(layer->getReceiveStarLabel()->getKey(), c.messageKey);
        EXPECT_EQ(layer->getReceiveStarLabel()->getFormat(), std::vector<std::string>{c.argument});
        for (unsigned star = 0; star < 3; ++star)
            EXPECT_EQ(layer->getStar(star)->isVisible(), c.stars[star]) << star;
        EXPECT_EQ(layer->getCross()->isVisible(), c.cross);
        EXPECT_EQ(layer->isLevelUp(), c.levelUp);
        EXPECT_EQ(layer->isLevelDown(), c.levelDown);
        layer->removeFromParent();
    }
}

TEST_F(EndingScoreLayerTest, EnteringAgainDoesNotPayTwice) {
    EndingScoreLayer* layer = open(0, 1);
    ASSERT_NE(layer, nullptr);
    // The extra reference keeps the layer alive while it has no parent. Rank 0 pays 2 once, from 1
    // to 3; a second payment would leave 5.
    layer->retain();
    layer->removeFromParent();
    scene_->addChild(layer);
    layer->release();
    step(0.6f);
    EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), 3);
}

}  // namespace
}  // namespace lanterra
