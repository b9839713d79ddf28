#pragma once

namespace engine::core {

// A seat that may or may not be assigned to a table position.
class PlayerIndexProtocol {
public:
    static constexpr unsigned kUnassigned = 4294967295u;

    virtual ~PlayerIndexProtocol() = default;
    virtual void setPlayerIndex(unsigned index) { playerIndex_ = index; }
    virtual void resetPlayerIndex() { playerIndex_ = kUnassigned; }
    unsigned getPlayerIndex() const { return playerIndex_; }

private:
    unsigned playerIndex_ = kUnassigned;
};

}  // namespace engine::core
