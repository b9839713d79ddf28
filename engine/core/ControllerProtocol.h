#pragma once
#include <array>
#include <cstdint>

#include "engine/core/CardCollection.h"
#include "engine/core/StateCommandProtocol.h"
#include "mcts/StateProtocol.h"

namespace engine::core {

// The match controller installed in the controller manager: what the table
// asks of it whatever the game. The operations that carry the game's state
// type live on the game's controller.
class ControllerProtocol {
public:
    using Hands = std::array<CardCollection<>, 4>;
    using Totals = std::array<float, 4>;
    using StateBase = mcts::detail::StateProtocolBase;

    virtual ~ControllerProtocol() = default;
    virtual void newGame() = 0;
    virtual void demoGame(const Hands& hands) = 0;
    virtual void continueGame() = 0;
    // The state must be of the controller's own game; the totals start at 0.
    virtual void loadGame(const StateBase& state) = 0;
    virtual void resume() = 0;
    virtual void pause() = 0;
    virtual bool isPaused() const = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void step() = 0;
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    virtual bool canStep() const = 0;
    virtual void refresh() = 0;
    virtual void assignCollections(const Hands& hands) = 0;
    // Null before the first deal.
    virtual const StateBase* getCurrentState() const = 0;
    virtual StateBase* getCurrentState() = 0;
    virtual void processCommand(const detail::StateCommandProtocolBase& command) = 0;
    virtual bool canProcessCommand(const detail::StateCommandProtocolBase& command) const = 0;
    // first and second: milliseconds; the search gets the smaller, and the
    // difficulty level its budget within that time.
    virtual void think(unsigned seat, std::int64_t first, std::int64_t second, int level) = 0;
    virtual void loadGame(const StateBase& state, const Totals& totals) = 0;
};

}  // namespace engine::core
