#pragma once
// What the objects a scene file is loaded for can answer: members bound by
// name, handlers resolved by name, and the notice that a node is complete.
#include <string>

#include "platform/reader/PropertyParser.h"

namespace stage {

class Node;
class NodeLoader;
class Ref;

class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    // True when `target` took the node as its member `name`.
    virtual bool onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) = 0;
    // A node's custom property ("customProperties" in the file), offered to
    // the node itself when it is an assigner, else to the owner.
    virtual bool onAssignCCBCustomProperty(Ref* target, const std::string& name,
                                           const PropertyData& value) {
        (void)target, (void)name, (void)value;
        return false;
    }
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
