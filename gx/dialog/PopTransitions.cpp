/*
 * Registers parallel scale-and-fade transitions on a dialog, plus a callback that sets the small,
 * invisible state the showing transition starts from.
 */
#include "gx/dialog/PopTransitions.h"

#include "gx/action/Spawn.h"
#include "gx/dialog/Dialog.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/FadeIn.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/ScaleTo.h"

namespace gx::dialog {
namespace {

constexpr float SmallScale = 0.7f;
constexpr float GrowSeconds = 0.25f;
constexpr float FadeSeconds = 0.2f;

}  // namespace

void addPopTransitions(Dialog* dialog) {
    // Without cascading, the fades would change the dialog node itself but not its children.
    dialog->setCascadeOpacityEnabled(true);
    dialog->addShowingTransition(
        Spawn::create()
            ->with(stage::ActionEase::backOut(stage::ScaleTo::create(GrowSeconds, 1.0f)))
            ->with(stage::FadeIn::create(FadeSeconds)));
    dialog->addHidingTransition(
        Spawn::create()
            ->with(stage::ActionEase::backIn(stage::ScaleTo::create(FadeSeconds, SmallScale)))
            ->with(stage::FadeOut::create(FadeSeconds)));
    // A first showing would otherwise start from the dialog's own scale and opacity.
    dialog->addDialogWillShowCallback(
        [](Dialog* shown) {
            shown->setScale(SmallScale);
            shown->setOpacity(0);
        },
        0);
}

}  // namespace gx::dialog
