#pragma once
// Hands events to listeners in priority order: fixed negative priorities
// first, then node listeners from the front-most node backwards (the reverse
// of drawing order), then fixed positive priorities. Every dispatch works on
// a snapshot, so listeners may add or remove listeners (themselves included)
// while they run.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventListener.h"
#include "platform/core/events/EventListenerCustom.h"

namespace stage {

class Node;
class Touch;

class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // Custom listeners added this way carry fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& name,
                                                EventListenerCustom::Callback callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);
    // Where scene-graph order comes from; the director sets it to the running scene.
    void setSceneRoot(std::function<Node*()> root) { sceneRoot_ = std::move(root); }
    std::size_t getListenerCount() const { return listeners_.size(); }

private:
    void add(EventListener* listener);
    std::vector<RefPtr<EventListener>> ordered(EventListener::Kind kind) const;
    void dispatchTouch(EventTouch* event);
    void dispatchKeyboard(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);

    std::vector<RefPtr<EventListener>> listeners_;
    std::function<Node*()> sceneRoot_;
};

}  // namespace stage
