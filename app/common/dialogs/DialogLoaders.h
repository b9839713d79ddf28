#pragma once
// Registers the shared dialogs and widgets under their class names:
// "InfoDialog", "AppRateDialog", "WaitingSprite", "ChooseScoreDialog",
// "VipLevelUpLayer", "SoundButton", "MusicButton" and "BackgroundSprite"
// (covering the window).
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerDialogLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
