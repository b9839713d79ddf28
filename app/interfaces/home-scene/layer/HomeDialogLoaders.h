#pragma once
// Registers the home screen's stake, money, exit and statistics dialogs:
// "BettingDialog", "MoneyDialog", "ExitDialog" and "StatisticsDialog", and
// adds them to the dialog catalogue.
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerHomeDialogLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
