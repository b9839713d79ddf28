#pragma once
// Where the match controller, the seats, the table and the background
// searches meet: one per process, used on the main thread only.
#include <array>
#include <memory>

#include "engine/core/CardPlayerProtocol.h"
#include "engine/core/ControllerProtocol.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"

namespace engine::core {

class ControllerManager {
public:
    static ControllerManager& getInstance();

    ControllerManager();
    ~ControllerManager();
    ControllerManager(const ControllerManager&) = delete;
    ControllerManager& operator=(const ControllerManager&) = delete;

    const std::unique_ptr<ControllerProtocol>& getController() const { return controller_; }
    void setController(std::unique_ptr<ControllerProtocol> controller);
    void resetController();

    detail::CardPlayerProtocolBase* getPlayer(unsigned index) const;
    void setPlayer(unsigned index, detail::CardPlayerProtocolBase* player);
    void resetPlayer(unsigned index, detail::CardPlayerProtocolBase* player);

    const std::unique_ptr<EventDispatcher>& getEventDispatcher() const { return eventDispatcher_; }
    const std::unique_ptr<Scheduler>& getScheduler() const { return scheduler_; }

private:
    // Declared so that the controller, which still talks to the scheduler
    // and the dispatcher while it is destroyed, goes first.
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ControllerProtocol> controller_;
    std::array<detail::CardPlayerProtocolBase*, 4> players_{};
};

// Mixed into everything that talks to the controller manager.
class ControllerListenerProtocol {
public:
    virtual ~ControllerListenerProtocol() = default;
    ControllerManager& getControllerManager() const { return ControllerManager::getInstance(); }
};

}  // namespace engine::core
