#pragma once
// The slot for an in-game messaging service; no build of the game has one.
namespace lanterra {

class MessageInterface {
public:
    virtual ~MessageInterface() = default;
};

}  // namespace lanterra
