#pragma once

namespace engine::core {

// The match controller installed in the controller manager.
class ControllerProtocol {
public:
    virtual ~ControllerProtocol() = default;
};

}  // namespace engine::core
