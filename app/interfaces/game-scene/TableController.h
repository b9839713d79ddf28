#pragma once
// The table's way to the match controller of the controller manager: the
// installed controller is this game's, and the few things only it offers
// (the match totals, the user's play check) are reached through this one
// checked cast.
#include "engine/tarn/TarnController.h"

namespace lanterra {

// Null while no controller of this game is installed.
engine::tarn::TarnController* getTarnController();
// Null before the first deal or without a controller.
const engine::tarn::State* getCurrentTarnState();
// Zero without a controller.
engine::tarn::TarnController::Totals getMatchTotals();

}  // namespace lanterra
