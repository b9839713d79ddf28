/*
 * Lays an endless gleam over a button. attach puts a clipping frame on the button's face, hangs a
 * light sprite in that frame and gives the sprite one repeating action, so no later call is
 * needed. A null button or a missing light.png leaves the button as it was.
 */
#include "app/interfaces/home-scene/LightSweep.h"

#include <algorithm>

#include "gx/action/Sequence.h"
#include "gx/action/Spawn.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/actions/Place.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/Show.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Layout.h"

namespace lanterra {

void LightSweep::attach(stage::Node* button) {
    if (button == nullptr)
        return;
    auto* light = stage::Sprite::createWithSpriteFrameName("light.png");
    if (light == nullptr)
        return;
    const stage::Size size = button->getContentSize();
    auto* frame = stage::Layout::create();
    frame->setClippingEnabled(true);
    // On a 300 by 108 button the face is 100 high and the frame is 200 by 100, set at (50, 4). A
    // button narrower than its face gets a width of 0, not a negative one.
    const float face = size.height - InsetHeight;
    frame->setContentSize({std::max(size.width - face, 0.0f), face});
    frame->setPosition({face / 2, InsetHeight / 2});
    button->addChild(frame);

    const stage::Vec2 start{-size.width / 2, size.height / 2};
    light->setBlend(stage::Renderer::Blend::Additive);
    light->setOpacity(255);
    light->setRotation(TiltDegrees);
    light->setScaleX(Stretch);
    light->setPosition(start);
    light->setVisible(false);
    frame->addChild(light);
    // The 1.5 s move and the 1.3 s wait with its 0.2 s fade end together, and the 2 s pause makes
    // a round 3.5 s. Opacity must be restored at the end, because the fade leaves it at 0 and Show
    // does not change it.
    light->runAction(stage::RepeatForever::create(
        gx::Sequence::create()
            ->then(gx::Spawn::create()
                       ->with(stage::MoveTo::create(CrossSeconds, {size.width, 0}))
                       ->with(gx::Sequence::create()
                                  ->then(stage::Show::create())
                                  ->delay(VisibleSeconds)
                                  ->then(stage::FadeOut::create(FadeSeconds))))
            ->delay(PauseSeconds)
            ->then(stage::Place::create(start))
            ->then([light] { light->setOpacity(255); })));
}

}  // namespace lanterra
