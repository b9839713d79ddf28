/*
 * Holds the process-wide meeting point: it owns the controller, scheduler and dispatcher, but only
 * borrows the seats through raw pointers, so a seat must be cleared before its player dies.
 */
#include "engine/core/ControllerManager.h"

#include <stdexcept>

namespace engine::core {

ControllerManager& ControllerManager::getInstance() {
    static ControllerManager instance;
    return instance;
}

ControllerManager::ControllerManager()
    : eventDispatcher_(std::make_unique<EventDispatcher>()),
      scheduler_(std::make_unique<Scheduler>()) {}

ControllerManager::~ControllerManager() {
    controller_.reset();
    scheduler_.reset();
    eventDispatcher_.reset();
}

void ControllerManager::setController(std::unique_ptr<ControllerProtocol> controller) {
    // The new pointer is in place before the old controller is destroyed.
    controller_ = std::move(controller);
}

void ControllerManager::resetController() {
    controller_.reset();
}

detail::CardPlayerProtocolBase* ControllerManager::getPlayer(unsigned index) const {
    // Null for an empty seat; an index above 3 throws std::out_of_range.
    return players_.at(index);
}

void ControllerManager::setPlayer(unsigned index, detail::CardPlayerProtocolBase* player) {
    players_.at(index) = player;
}

void ControllerManager::resetPlayer(unsigned index, detail::CardPlayerProtocolBase*) {
    players_.at(index) = nullptr;
}

}  // namespace engine::core
