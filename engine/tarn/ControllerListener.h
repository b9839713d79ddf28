#pragma once
#include "engine/core/ControllerManager.h"
#include "engine/core/StateListenerList.h"

namespace engine::tarn {

// Something at the table that follows the deal's events: it adds its
// listeners to its own list when it registers and clears the list when it
// unregisters (never from inside an event handler).
class ControllerListener : public core::ControllerListenerProtocol {
public:
    virtual void registerEvents() = 0;
    virtual bool isRegistered() const = 0;
    virtual void unregisterEvents() = 0;

protected:
    core::StateListenerList& getListenerList() { return listenerList_; }

private:
    core::StateListenerList listenerList_;
};

}  // namespace engine::tarn
