#pragma once
// Helpers over node trees.
#include <functional>
#include <memory>

#include "platform/core/base/Rect.h"

namespace stage {
class EventListener;
class Node;
}  // namespace stage

namespace gx {

// Children first (recursively, in child order), then the node itself.
void doRecursively(stage::Node* node, const std::function<void(stage::Node*)>& function);
void pauseAll(stage::Node* node);
void resumeAll(stage::Node* node);
// The content rectangle merged with the children's, `depth` levels down, in the node's space.
stage::Rect getCascadeContentSize(const stage::Node* node, int depth);
// Running, and visible together with every ancestor.
bool isActuallyVisible(const stage::Node* node);

struct ListenerRemover {
    void operator()(stage::EventListener* listener) const;
};
using UniqueListener = std::unique_ptr<stage::EventListener, ListenerRemover>;
// Owns a registered listener: dropping the handle unregisters it.
UniqueListener make_unique_listener(stage::EventListener* listener);

}  // namespace gx
