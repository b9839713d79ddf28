#pragma once
// A named piece of behaviour attached to a node. The owner calls onAdd when
// the component is attached and onRemove when it is detached (also when the
// owner goes away).
#include <string>

#include "platform/core/base/Ref.h"

namespace stage {

class Node;

class Component : public Ref {
public:
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Node* getOwner() const { return owner_; }
    void setOwner(Node* owner) { owner_ = owner; }

    virtual void onAdd() {}
    virtual void onRemove() {}
    virtual void update(float) {}

private:
    std::string name_;
    Node* owner_ = nullptr;
};

}  // namespace stage
