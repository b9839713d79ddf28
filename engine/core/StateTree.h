#pragma once
// The history of a match: a linear chain of leaves from an empty root, and a
// cursor that undo and redo move along it. A command processed after an undo
// cuts off the undone future.
#include <memory>

#include "engine/core/StateLeaf.h"

namespace engine::core {

namespace detail {

class StateTreeBase {
public:
    virtual ~StateTreeBase() = default;

    bool undo() { return move(current_.lock()->undo()); }
    bool redo() { return move(current_.lock()->redo()); }
    bool canUndo() const { return current_.lock()->canUndo(); }
    bool canRedo() const { return current_.lock()->canRedo(); }
    bool hasState() const { return current_.lock()->hasState(); }

protected:
    explicit StateTreeBase(std::shared_ptr<StateLeafBase> root)
        : root_(std::move(root)), current_(root_) {}
    std::shared_ptr<StateLeafBase> currentBase() const { return current_.lock(); }
    void setCurrent(const std::shared_ptr<StateLeafBase>& leaf) { current_ = leaf; }

private:
    bool move(const std::weak_ptr<StateLeafBase>& target) {
        auto leaf = target.lock();
        if (!leaf)
            return false;
        current_ = leaf;
        return true;
    }

    std::shared_ptr<StateLeafBase> root_;
    std::weak_ptr<StateLeafBase> current_;
};

}  // namespace detail

template <class State>
class StateTree : public detail::StateTreeBase {
public:
    static std::unique_ptr<StateTree> create() {
        return std::unique_ptr<StateTree>(new StateTree());
    }

    std::shared_ptr<StateLeaf<State>> getCurrentLeaf() const {
        return std::static_pointer_cast<StateLeaf<State>>(currentBase());
    }

    EventList processCommand(const StateCommandProtocol<State>& command) {
        EventList events;
        setCurrent(getCurrentLeaf()->processCommand(command, events));
        return events;
    }

private:
    StateTree() : StateTreeBase(StateLeaf<State>::create()) {}
};

}  // namespace engine::core
