#pragma once
// A loader for any class T placed in scene files: T::create(args...) makes
// the node, and the base loader handles its properties.
#include <functional>
#include <tuple>

#include "platform/core/base/Create.h"
#include "platform/reader/SceneReader.h"

namespace gx {

template <typename T, typename Base>
class GenericLoader : public Base {
public:
    template <typename... Args>
    static GenericLoader* loader(Args... args) {
        auto* made = stage::makeAutoreleased<GenericLoader>();
        made->factory_ = [args...]() -> stage::Node* { return T::create(args...); };
        return made;
    }

    stage::Node* createNode(stage::Node*, stage::SceneReader&) override {
        this->beginNode();
        return factory_();
    }

private:
    std::function<stage::Node*()> factory_;
};

}  // namespace gx
