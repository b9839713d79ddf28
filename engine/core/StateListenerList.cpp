/*
 * Ties the ownership of listeners to their registration: the dispatcher gets a raw pointer while
 * the list keeps the object. The destructor goes through clear, which deregisters the listeners
 * before destroying them.
 */
#include "engine/core/StateListenerList.h"

#include "engine/core/ControllerManager.h"

namespace engine::core {

StateListenerList::~StateListenerList() {
    clear();
}

detail::StateListenerBase& StateListenerList::addListener(
    std::unique_ptr<detail::StateListenerBase> listener, int priority) {
    ControllerManager::getInstance().getEventDispatcher()->addListener(listener.get(), priority);
    listeners_.push_back(std::move(listener));
    // The parameter is empty after the move, so the reference comes from the stored pointer.
    return *listeners_.back();
}

void StateListenerList::clear() {
    // At process exit the dispatcher may already be gone.
    if (auto& dispatcher = ControllerManager::getInstance().getEventDispatcher()) {
        for (auto& listener : listeners_)
            dispatcher->removeListener(listener.get());
    }
    while (!listeners_.empty())
        listeners_.pop_back();
}

}  // namespace engine::core
