// CPU time of the table's card work per frame, without a window: laying a
// 13-card hand out again with animation (a fresh order each time, then one
// frame of the slide), and one frame of the dealing animation (52 cards in
// flight, the seats counting them in). "PoolAllocationsPerDeal" counts the
// card sprites the pool had to make per deal after the first (the goal is 0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>

#include "app/adapter/CardDeck.h"
#include "app/components/Preferences.h"
#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "app/interfaces/game-scene/nodes/CardPlayer.h"
#include "app/services/NullAudio.h"
#include "app/services/ServiceLocator.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"

namespace {

using namespace lanterra;
using engine::tarn::Card;
using engine::tarn::CardCollection;

// Both timed loops advance the scene by this fixed sixtieth of a second, whatever the wall clock
// shows, so animations progress with the iteration count and not with the speed of the machine.
constexpr float Frame = 1.0f / 60;

// Stand-in frames of the real card size; nothing is drawn.
void addCardFrames() {
    // Static, so the 4 x 4 texture is made on the first call and shared by each later Table; the
    // frames themselves claim the 62 x 84 size.
    static const stage::RefPtr<stage::Texture2D> blank = stage::Texture2D::createEmpty(4, 4);
    auto& cache = stage::SpriteFrameCache::getInstance();
    auto add = [&](const std::string& name) {
        cache.addSpriteFrame(
            stage::SpriteFrame::create(blank.get(), {{0, 0}, {62, 84}}, false, {0, 0}, {62, 84}),
            name);
    };
    for (unsigned id = 0; id < 52; ++id)
        add(CardSprite::getFaceFrameName(Card{id}, 0));
    add(CardSprite::getBackFrameName(0));
    add(CardSprite::HilightFrame);
}

// A store in a scratch folder and a running scene.
struct Table {
    // The comma expression creates the folder before Preferences receives the path of save.dx
    // inside it. The director is reset before the frames and the scene are set up, and the step of
    // zero runs the new scene for one frame without advancing time.
    Table()
        : folder(std::filesystem::temp_directory_path() /
                 ("thirteen-bench-" + std::to_string(::getpid()))),
          preferences((std::filesystem::create_directories(folder), folder / "save.dx").string()) {
        preferences.initialize();
        // The seats' sounds go nowhere, as the game's own with the sound off.
        ServiceLocator::registerAudio(std::make_unique<NullAudio>());
        stage::Director::getInstance().reset();
        addCardFrames();
        scene = stage::Scene::create();
        stage::Director::getInstance().runWithScene(scene.get());
        stage::Director::getInstance().stepFrame(0);
    }
    ~Table() {
        stage::Director::getInstance().reset();
        ServiceLocator::deregisterAudio();
        std::filesystem::remove_all(folder);
    }
    // Must stay declared above preferences: members are initialised in declaration order, and the
    // path given to preferences is built from this one.
    std::filesystem::path folder;
    Preferences preferences;
    stage::RefPtr<stage::Scene> scene;
};

// A seat that only takes the dealt cards where they fly.
class Seat : public CardPlayer, public stage::Node {
public:
    explicit Seat(unsigned seat) { setPlayerIndex(seat); }
    void registerEvents() override {}
    void show() override {}
    void hide() override {}
    void setMoney(long long) override {}
    void setDebugEnabled(bool) override {}
    stage::Vec2 getDealingPosition() const override { return convertToWorldSpace({0, 0}); }
    stage::Node* getEmotionContainer() const override { return nullptr; }
    void showChangedPoints(int, bool) override {}
    void onDealingCardStarted() override { received = 0; }
    // The comparison adds 1 for a card dealt to this seat and 0 for one dealt to another, counting
    // up from the zero set when dealing started.
    void onCardDealt(unsigned seat, const Card&) override { received += seat == getPlayerIndex(); }
    void onDealingCardFinished() override {}
    int received = 0;

protected:
    std::vector<std::string> getVisibleMarkers() const override { return {}; }
};

// The using declaration keeps the dealCards overloads of CardDeck visible, which the override
// would otherwise hide. BM_DealingFrame needs them, since it passes three arguments and the
// override takes five without defaults.
class Deck : public CardDeck {
public:
    using CardDeck::dealCards;
    explicit Deck(stage::Node* node) : node_(node) {}
    void dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands,
                   float cardDuration, float cardDelay) override {
        dealOnto(node_, done, firstSeat, hands, cardDuration, cardDelay);
    }

private:
    stage::Node* node_;
};

// Slots 0 to 12 of the shuffled ids go to hand 0 and slots 39 to 51 to hand 3, so each card lands
// in exactly one hand. The caller's generator moves on with each call, so successive deals are
// shuffled anew while a fixed seed repeats the sequence.
CardDeck::Hands shuffledHands(std::mt19937& random) {
    std::vector<unsigned> ids(52);
    std::iota(ids.begin(), ids.end(), 0u);
    std::shuffle(ids.begin(), ids.end(), random);
    CardDeck::Hands hands;
    for (unsigned i = 0; i < 52; ++i)
        hands[i / 13].insert(Card{ids[i]});
    return hands;
}

void BM_RelayoutHandAnimated(benchmark::State& state) {
    Table table;
    auto* hand = CardSpriteCollection::create();
    hand->setMaxWidth(360);
    hand->setMaxDelta(50);
    table.scene->addChild(hand);
    std::mt19937 random(13);
    hand->addCollection(shuffledHands(random)[0]);
    auto& sprites = hand->getCardSprites();
    for (auto _ : state) {
        // The shuffle works on the hand's own sprites and stays off the clock. Without it, later
        // iterations would lay out a hand that the previous one had already put in order.
        state.PauseTiming();
        std::shuffle(sprites.begin(), sprites.end(), random);
        state.ResumeTiming();
        hand->rearrange(0.5f, CardSpriteCollection::getDefaultCardComparator(), true);
        stage::Director::getInstance().stepFrame(Frame);
    }
}
BENCHMARK(BM_RelayoutHandAnimated)->Unit(benchmark::kMicrosecond);

void BM_DealingFrame(benchmark::State& state) {
    Table table;
    auto* deckNode = stage::Node::create();
    deckNode->setPosition(240, 180);
    table.scene->addChild(deckNode);
    Deck deck(deckNode);
    std::vector<stage::RefPtr<Seat>> seats;
    const stage::Vec2 places[] = {{240, 0}, {480, 160}, {240, 320}, {0, 160}};
    for (unsigned seat = 0; seat < 4; ++seat) {
        seats.emplace_back(new Seat(seat));
        // The RefPtr holds its own reference by now, so the one that came with new is given up
        // here; kept, it would stop the seat from ever being freed.
        seats.back()->release();
        seats.back()->setPosition(places[seat]);
        table.scene->addChild(seats.back().get());
        deck.addPlayer(seats.back().get());
    }
    std::mt19937 random(7);
    bool dealing = false;
    int deals = 0;
    std::size_t createdAfterFirst = 0;
    for (auto _ : state) {
        if (!dealing) {
            // Starting a deal is kept off the clock, so an iteration times one stepFrame. A deal
            // spans as many iterations as it needs, until its callback clears the flag and the
            // next iteration deals again.
            state.PauseTiming();
            const std::size_t before = CardSprite::s_cardPool_->getCreatedCount();
            deck.dealCards([&] { dealing = false; }, 0, shuffledHands(random));
            const std::size_t made = CardSprite::s_cardPool_->getCreatedCount() - before;
            // The first deal of a run may have to fill the pool, so it is left out of the sum and
            // of the divisor. Three deals making 52, 0 and 2 sprites give 2 / (3 - 1) = 1.
            if (deals++ > 0)
                createdAfterFirst += made;
            dealing = true;
            state.ResumeTiming();
        }
        stage::Director::getInstance().stepFrame(Frame);
    }
    state.counters["Deals"] = deals;
    state.counters["PoolAllocationsPerDeal"] =
        deals > 1 ? static_cast<double>(createdAfterFirst) / (deals - 1) : 0.0;
}
BENCHMARK(BM_DealingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
