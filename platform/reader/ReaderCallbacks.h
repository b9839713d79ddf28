#pragma once
// What the objects a scene file is loaded for can answer: members bound by
// name, handlers resolved by name, and the notice that a node is complete.
#include <string>

namespace stage {

class Node;
class NodeLoader;
class Ref;

class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    // True when `target` took the node as its member `name`.
    virtual bool onAssignMember(Ref* target, const std::string& name, Node* node) = 0;
};

class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    // True when `target` knows a handler called `selector` (and made it the active one).
    virtual bool onResolveSelector(Ref* target, const std::string& selector, Node* node) = 0;
};

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    // Called on a node once its properties, children and members are in place.
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace stage
