#pragma once
// Registers the home screen's stake, money, exit and statistics dialogs:
// "BettingDialog", "MoneyDialog", "ExitDialog" and "StatisticsDialog".
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerHomeDialogLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
