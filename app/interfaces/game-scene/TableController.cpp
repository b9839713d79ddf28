/*
 * Looks the installed controller up anew on every call and keeps nothing in between. The cast
 * gives null both for no controller and for one of another type, and the two getters turn that
 * into a null state or empty totals.
 */
#include "app/interfaces/game-scene/TableController.h"

#include "engine/core/ControllerManager.h"

namespace lanterra {

engine::tarn::TarnController* getTarnController() {
    return dynamic_cast<engine::tarn::TarnController*>(
        engine::core::ControllerManager::getInstance().getController().get());
}

const engine::tarn::State* getCurrentTarnState() {
    const auto* controller = getTarnController();
    return controller != nullptr ? controller->getCurrentState() : nullptr;
}

engine::tarn::TarnController::Totals getMatchTotals() {
    const auto* controller = getTarnController();
    return controller != nullptr ? controller->getTotalPoints()
                                 : engine::tarn::TarnController::Totals{};
}

}  // namespace lanterra
