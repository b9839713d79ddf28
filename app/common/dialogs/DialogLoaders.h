#pragma once
// Registers the shared dialogs and widgets under their class names:
// "InfoDialog", "AppRateDialog", "WaitingSprite", "ChooseScoreDialog",
// "VipLevelUpLayer", "SoundButton", "MusicButton" and "BackgroundSprite"
// (covering the window), and "DialogPreview".
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerDialogLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
