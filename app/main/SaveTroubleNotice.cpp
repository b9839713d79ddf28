/*
 * Polls the store's last write failure and turns it into one dialog. check() goes on only when
 * there is a failure and a scene that can hold a dialog, then picks the message through textKey().
 * Until the dialog has been made, each call starts over, so a failure during the launch screen is
 * told later.
 */
#include "app/main/SaveTroubleNotice.h"

#include "app/common/dialogs/InfoDialog.h"
#include "app/components/Preferences.h"
#include "app/interfaces/launch-scene/LaunchScene.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"

namespace lanterra {
namespace {

// The launch screen hands over after two seconds and takes its dialogs with
// it; a screen in the middle of its transition has no dialogs of its own yet.
bool canShowDialogs() {
    const stage::Scene* running = stage::Director::getInstance().getRunningScene();
    if (running == nullptr || running->isTransition())
        return false;
    // Only direct children of the scene are looked at, so the launch screen has to sit right below
    // it.
    for (const stage::Node* child : running->getChildren()) {
        if (dynamic_cast<const LaunchScene*>(child) != nullptr)
            return false;
    }
    return true;
}

}  // namespace

const char* SaveTroubleNotice::textKey(SaveWriter::Failure failure) {
    switch (failure) {
        case SaveWriter::Failure::DiskFull:
            return "save_failed_disk_full";
        case SaveWriter::Failure::NoFolder:
        case SaveWriter::Failure::ReadOnly:
            return "save_failed_read_only";
        case SaveWriter::Failure::Locked:
            return "save_failed_locked";
        case SaveWriter::Failure::None:
        case SaveWriter::Failure::NotAFile:
        case SaveWriter::Failure::Other:
            break;
    }
    return "save_failed_other";
}

void SaveTroubleNotice::check() {
    if (told_)
        return;
    const SaveWriter::Failure failure = Preferences::getInstance().getWriteFailure();
    if (failure == SaveWriter::Failure::None || !canShowDialogs())
        return;
    InfoDialog* dialog = InfoDialog::openNode();
    if (dialog == nullptr)
        return;
    // Set only once a dialog exists: the returns above leave it false and the next call tries
    // again.
    told_ = true;
    dialog->setContent(textKey(failure))->addButton("info_dialog_ok", nullptr);
    dialog->show(gx::dialog::Dialog::TopLevel);
}

}  // namespace lanterra
