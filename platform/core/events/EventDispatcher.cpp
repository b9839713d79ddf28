/*
 * Keeps listeners of all kinds in one list and, for each event, calls a sorted copy of those that
 * match. Listeners bound to a node run topmost first, after negative fixed priorities and before
 * positive ones. The copy holds references, so a callback may add or remove listeners: a removed
 * one stays alive until the loop ends, and an added one waits for the next event. Each loop asks
 * isLive before it calls a listener.
 */
#include "platform/core/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/base/Log.h"
#include "platform/core/events/EventListenerKeyboard.h"
#include "platform/core/events/EventListenerTouchOneByOne.h"
#include "platform/core/scene/Node.h"

namespace stage {
namespace {

// Numbers nodes from 0 as they are visited, so a node drawn later, and thus on top, gets the
// higher number.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order) {
    node->forEachInDrawOrder(
        [&order](Node* n) { order.emplace(n, static_cast<int>(order.size())); });
}

}  // namespace

// Common end of the registration paths. The flag keeps a listener from entering the list twice; a
// refused one is logged and dropped.
void EventDispatcher::add(EventListener* listener) {
    if (listener == nullptr || listener->isRegistered()) {
        STAGE_ASSERT_FAIL();
        return;
    }
    listener->setRegistered(true);
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (node == nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    listener->setSceneGraphNode(node);
    listener->setFixedPriority(0);
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) {
        // Zero is the scene graph's band.
        STAGE_ASSERT_FAIL();
        return;
    }
    // Clearing the node matters, because ordered() puts a listener with a node in band 0 whatever
    // its priority.
    listener->setSceneGraphNode(nullptr);
    listener->setFixedPriority(priority);
    add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& name, EventListenerCustom::Callback callback) {
    auto* listener = EventListenerCustom::create(name, std::move(callback));
    // Priority 1 places these listeners after those bound to nodes. The list holds a reference, so
    // the returned pointer can be used for later removal while the listener is registered.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Handles compare by address, so a temporary one finds the entry; an unknown listener is
    // ignored.
    auto it = std::find(listeners_.begin(), listeners_.end(), RefPtr<EventListener>(listener));
    if (it == listeners_.end()) {
        return;
    }
    // Must come before the erase, which may drop the last reference and destroy the listener.
    listener->setRegistered(false);
    listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    std::erase_if(listeners_, [node](const RefPtr<EventListener>& l) {
        if (l->getSceneGraphNode() != node) {
            return false;
        }
        // Unmarked while the list still holds it, so that add() will accept the listener again.
        l->setRegistered(false);
        return true;
    });
    // Walks the whole subtree; without recursive, listeners of child nodes stay registered.
    if (recursive) {
        for (Node* child : node->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    std::erase_if(listeners_, [&name](const RefPtr<EventListener>& l) {
        // The kind is tested first, because the cast holds for custom listeners alone.
        if (l->getKind() != EventListener::Kind::Custom ||
            static_cast<EventListenerCustom*>(l.get())->getEventName() != name) {
            return false;
        }
        l->setRegistered(false);
        return true;
    });
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& listener : listeners_) {
        listener->setRegistered(false);
    }
    listeners_.clear();
}

// Builds the calling order from scratch for each event, so changes in the scene's draw order take
// effect without any bookkeeping.
std::vector<RefPtr<EventListener>> EventDispatcher::ordered(EventListener::Kind kind) const {
    std::vector<RefPtr<EventListener>> result;
    bool anyNode = false;
    for (const auto& listener : listeners_) {
        if (listener->getKind() == kind) {
            result.push_back(listener);
            anyNode = anyNode || listener->getSceneGraphNode() != nullptr;
        }
    }
    std::unordered_map<const Node*, int> order;
    // The scene is walked only when a matching listener is bound to a node, since fixed priorities
    // need no depth.
    if (anyNode && sceneRoot_) {
        if (Node* root = sceneRoot_()) {
            numberInDrawOrder(root, order);
        }
    }
    auto band = [](const EventListener& l) {
        return l.getSceneGraphNode() ? 0 : l.getFixedPriority();
    };
    auto depth = [&order](const EventListener& l) {
        auto it = order.find(l.getSceneGraphNode());
        // A node that the walk did not reach gets -1 and so comes last among the node listeners.
        return it == order.end() ? -1 : it->second;
    };
    // Lower bands run first, and within band 0 the higher depth wins: priority -1, depth 5, depth
    // 2, priority 1. Ties keep their registration order because the sort is stable.
    std::stable_sort(result.begin(), result.end(), [&](const auto& x, const auto& y) {
        if (band(*x) != band(*y)) {
            return band(*x) < band(*y);
        }
        return band(*x) == 0 && depth(*x) > depth(*y);
    });
    return result;
}

void EventDispatcher::dispatchEvent(Event* event) {
    // The type tag decides the cast, so an event must carry the tag that matches its class.
    switch (event->getType()) {
        case Event::Type::Touch:
            dispatchTouch(static_cast<EventTouch*>(event));
            break;
        case Event::Type::Keyboard:
            dispatchKeyboard(static_cast<EventKeyboard*>(event));
            break;
        case Event::Type::Custom:
            dispatchCustom(static_cast<EventCustom*>(event));
            break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    // The event lives on the stack, so listeners must not keep its pointer after their callback
    // returns.
    EventCustom event(name, userData);
    dispatchCustom(&event);
}

// A touch is offered to listeners when it begins, and those that accept it claim it. Later phases
// reach just the listeners holding a claim.
void EventDispatcher::dispatchTouch(EventTouch* event) {
    Touch* touch = event->getTouch();
    const bool began = event->getPhase() == EventTouch::Phase::Began;
    const bool finishing = event->getPhase() == EventTouch::Phase::Ended ||
                           event->getPhase() == EventTouch::Phase::Cancelled;
    for (const auto& base : ordered(EventListener::Kind::TouchOneByOne)) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base.get());
        // Null for a listener with a fixed priority, which has no node.
        event->setCurrentTarget(listener->getSceneGraphNode());
        if (began) {
            if (!listener->isLive() || !listener->onTouchBegan) {
                continue;
            }
            if (listener->onTouchBegan(touch, event)) {
                listener->claim(touch);
                if (listener->isSwallowTouches()) {
                    // Listeners further down are not offered this touch, so they hold no claim on
                    // it and miss its later phases too.
                    break;
                }
            }
        } else {
            if (!listener->hasClaimed(touch)) {
                continue;
            }
            if (finishing) {
                // The claim is dropped before the callback and whether or not one runs, so no
                // finished touch stays claimed by a listener reached here.
                listener->unclaim(touch);
            }
            const auto& callback =
                event->getPhase() == EventTouch::Phase::Moved   ? listener->onTouchMoved
                : event->getPhase() == EventTouch::Phase::Ended ? listener->onTouchEnded
                                                                : listener->onTouchCancelled;
            if (listener->isLive() && callback) {
                callback(touch, event);
            }
            // Applies even when no callback ran, so a swallowing listener without a move handler
            // still keeps the touch from those after it.
            if (listener->isSwallowTouches()) {
                break;
            }
        }
        // Stopping the event ends this pass but leaves claims already made in place.
        if (event->isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    for (const auto& base : ordered(EventListener::Kind::Keyboard)) {
        auto* listener = static_cast<EventListenerKeyboard*>(base.get());
        if (!listener->isLive()) {
            continue;
        }
        event->setCurrentTarget(listener->getSceneGraphNode());
        // Picks one of two optional callbacks; a listener that lacks the one needed is passed over
        // and the next gets its turn.
        const auto& callback =
            event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) {
            callback(event->getKeyCode(), event);
        }
        if (event->isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    for (const auto& base : ordered(EventListener::Kind::Custom)) {
        auto* listener = static_cast<EventListenerCustom*>(base.get());
        // ordered() sorts custom listeners of all names together, so the name is matched here.
        if (!listener->isLive() || listener->getEventName() != event->getEventName()) {
            continue;
        }
        event->setCurrentTarget(listener->getSceneGraphNode());
        listener->invoke(event);
        if (event->isStopped()) {
            break;
        }
    }
}

}  // namespace stage
