/*
 * Opens the catalogue dialog that has this node's name, one scheduled step after the node enters,
 * and logs an error with the known names when that gives no dialog.
 */
#include "app/common/dialogs/DialogPreview.h"

#include "app/common/dialogs/DialogCatalogue.h"
#include "gx/dialog/Dialog.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"

namespace lanterra {

DialogPreview* DialogPreview::create() {
    auto* preview = stage::makeAutoreleased<DialogPreview>();
    preview->init();
    return preview;
}

void DialogPreview::onEnter() {
    Node::onEnter();
    // The dialog stack belongs to the running scene, which is set only once
    // the scene has entered.
    if (!opened_)
        scheduleOnce([this](float) { open(); }, 0, "open");
}

// The flag is set before the attempt, so a failed one is not repeated when the node enters again.
void DialogPreview::open() {
    opened_ = true;
    if (auto* dialog = DialogCatalogue::getInstance().open(getName())) {
        dialog->show(gx::dialog::Dialog::TopLevel);
        return;
    }
    // A known name also ends up here when its opener returns null.
    std::string names;
    for (const std::string& name : DialogCatalogue::getInstance().getNames())
        names += " " + name;
    stage::Log::printf(stage::LogLevel::Error, "dialogs",
                       "no dialog \"%s\" to preview; there are:%s", getName().c_str(),
                       names.c_str());
}

}  // namespace lanterra
