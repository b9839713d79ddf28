/*
 * Turns a points total into signed, coloured text and floats it away. setPoints settles the text
 * and colour from its arguments and the stored lucky star setting; runAnimation then moves the
 * label and finally removes it from its parent, so a caller needs a label it can spare.
 */
#include "app/interfaces/game-scene/nodes/PointsLabel.h"

#include "app/components/DataKey.h"
#include "app/components/Money.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "gx/action/Sequence.h"
#include "gx/data/Data.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/Spawn.h"
#include "platform/core/base/Create.h"

namespace lanterra {

namespace {

constexpr stage::Color4B Gain{255, 255, 0, 255};
constexpr stage::Color4B NoGain{200, 200, 200, 255};
constexpr const char* DoubledSuffix = " X 2";

}  // namespace

PointsLabel* PointsLabel::create() {
    auto* label = stage::makeAutoreleased<PointsLabel>();
    label->init();
    return label;
}

void PointsLabel::setPoints(int points, bool doubled) {
    std::string suffix;
    // A doubled win shows half its total and the suffix: 240 reads "+120 X 2". A loss or zero
    // keeps its plain total.
    if (points > 0 && doubled && gx::get<Data<DataKey::LuckyStar>>()) {
        suffix = DoubledSuffix;
        points /= 2;
    }
    setString((points >= 0 ? "+" : "") + formatThousandMoney(points) + suffix);
    setTextColor(points > 0 ? Gain : NoGain);
}

void PointsLabel::runAnimation(float duration, float distance) {
    const float fadeStart = timing::PointsFadeStart * duration;
    // With a duration of 3 the fade waits 2.1 seconds and takes the last 0.9, ending together with
    // the rise. Removal is a later step, so it cannot cut either short.
    runAction(gx::Sequence::create()
                  ->then(stage::Spawn::create(stage::MoveBy::create(duration, {0, distance}),
                                              gx::Sequence::create()->delay(fadeStart)->then(
                                                  stage::FadeOut::create(duration - fadeStart))))
                  ->then([this] { removeFromParent(); }));
}

}  // namespace lanterra
