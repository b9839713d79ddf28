// Frame time of a table-like scene: 52 cards in motion, 300 sprites in all
// and 20 labels, at 960 × 640. "UpdateAndBatch" is the CPU side alone
// (actions, scheduler, scene walk, quads into the batch, no GPU); "Frame"
// adds drawing on the window's renderer (Mesa's software rasteriser here)
// and waits for it to finish.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/actions/RotateTo.h"
#include "platform/core/actions/Sequence.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/render/GL.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/window/Window.h"

namespace {

using namespace stage;

// One 1024 × 1024 atlas standing in for the sprite sheets: 64 card cells of
// 124 × 168 pixels and a few small pictures, all distinct colours.
RefPtr<Texture2D> makeAtlas() {
    // The side length is also the row length in pixels, four bytes to each.
    const int size = 1024;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Rows lie one after another: pixel x = 1, y = 2 starts at byte (2 × 1024 + 1) × 4 =
            // 8196.
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            // Dividing by 4 squeezes 0..1023 into the 0..255 a byte can hold.
            p[0] = static_cast<std::uint8_t>(x / 4), p[1] = static_cast<std::uint8_t>(y / 4),
            p[2] = 160, p[3] = 255;
        }
    }
    RefPtr<Image> image = Image::create();
    image->initWithRawData(pixels.data(), size, size, false);
    return Texture2D::createWithImage(image.get());
}

// The pointer comes back raw; both callers put it in a RefPtr at once, which keeps the scene alive
// for the whole run.
Scene* buildTable(Texture2D* atlas) {
    auto* scene = Scene::create();
    auto* felt = Sprite::createWithTexture(atlas, Rect{0, 0, 480, 320});
    felt->setPosition(240, 160);
    scene->addChild(felt);
    for (int i = 0; i < 52; ++i) {
        const float cellX = static_cast<float>((i % 8) * 62),
                    cellY = static_cast<float>((i / 8) * 84);
        // Cells step by 31 × 42 after the halving: card 51 is in column 3, row 6, so its rectangle
        // starts at 93, 252.
        auto* card = Sprite::createWithTexture(atlas, Rect{cellX / 2, cellY / 2, 31, 42});
        card->setPosition(40.0f + (i % 13) * 30.0f, 60.0f + (i / 13) * 50.0f);
        // The two moves cancel out, so a card is back in place after each second and never drifts
        // off, however many frames run.
        card->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, {12, 8}), MoveBy::create(0.5f, {-12, -8}))));
        card->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
        scene->addChild(card, i);
    }
    // The felt and the cards count towards the 300, which leaves 247; the labels come on top.
    for (int i = 0; i < 300 - 52 - 1; ++i) {
        auto* sprite =
            Sprite::createWithTexture(atlas, Rect{static_cast<float>(i % 16) * 8, 450, 16, 16});
        // Multiplying and wrapping scatters the sprites the same way on every run: sprite 13 lands
        // at 481 % 480 = 1, 689 % 320 = 49.
        sprite->setPosition(static_cast<float>(i * 37 % 480), static_cast<float>(i * 53 % 320));
        scene->addChild(sprite, 100);
    }
    for (int i = 0; i < 20; ++i) {
        auto* label = Label::createWithTTF("Seat " + std::to_string(i) + " · 1.250.000", "", 12);
        label->setPosition(static_cast<float>(60 + (i % 5) * 90),
                           static_cast<float>(30 + (i / 5) * 70));
        label->enableOutline({0, 0, 0, 255}, 1);
        scene->addChild(label, 200);
    }
    return scene;
}

void BM_UpdateAndBatch(benchmark::State& state) {
    Director& director = Director::getInstance();
    // The director is one shared instance, so each benchmark resets it before and after, and
    // neither inherits the other's scene.
    director.reset();
    director.setContentScaleFactor(2.0f);
    RefPtr<Texture2D> atlas = makeAtlas();
    RefPtr<Scene> scene = buildTable(atlas.get());
    director.runWithScene(scene.get());
    // A step of zero time takes the new scene through its first frame outside the timed loop.
    director.stepFrame(0);
    Renderer renderer(false);
    for (auto _ : state) {
        director.stepFrame(1.0f / 60);
        // Cleared each time round, so the counters read after the loop describe the last frame and
        // not a sum.
        renderer.resetStats();
        scene->visit(renderer, AffineTransform::identity(), false);
        renderer.flush();
        benchmark::DoNotOptimize(renderer.getStats());
    }
    state.counters["drawCalls"] = renderer.getStats().drawCalls;
    state.counters["quads"] = renderer.getStats().quads;
    director.reset();
}
BENCHMARK(BM_UpdateAndBatch)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
    Director& director = Director::getInstance();
    director.reset();
    // Declared before the atlas and the scene: locals die in reverse order, so the window outlasts
    // both references.
    auto window = Window::create({960, 640, "bench", true, false});
    // SkipWithError does not leave the function; without the return the code below would go on to
    // use a null window.
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    director.setContentScaleFactor(2.0f);
    RefPtr<Texture2D> atlas = makeAtlas();
    RefPtr<Scene> scene = buildTable(atlas.get());
    director.runWithScene(scene.get());
    director.stepFrame(0);
    for (auto _ : state) {
        director.stepFrame(1.0f / 60);
        // GL may queue commands and return early; without this wait the loop could time little
        // more than their submission.
        glFinish();
    }
    state.counters["drawCalls"] = window->getRenderer().getStats().drawCalls;
    // A rate counter is divided by the elapsed time: 120 iterations in 2 s show as 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    director.reset();
    scene.reset();
}
// Wall time decides here, since CPU time would miss whatever the thread spends blocked in the
// wait.
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
