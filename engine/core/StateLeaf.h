#pragma once
// One step of a match's history. A leaf owns the state after its command and
// the single leaf that followed it (the redo future); it knows its parent
// only weakly, so dropping a child frees that whole future.
#include <memory>

#include "engine/core/StateCommandProtocol.h"

namespace engine::core {

namespace detail {

class StateLeafBase : public std::enable_shared_from_this<StateLeafBase> {
public:
    virtual ~StateLeafBase() = default;
    virtual bool hasState() const = 0;

    bool canUndo() const { return !parent_.expired(); }
    bool canRedo() const { return child_ != nullptr; }
    std::weak_ptr<StateLeafBase> undo() const { return parent_; }
    std::weak_ptr<StateLeafBase> redo() const { return child_; }

protected:
    // Makes child the one future of this leaf, releasing any previous one.
    void adopt(const std::shared_ptr<StateLeafBase>& child) {
        child->parent_ = weak_from_this();
        child_ = child;
    }

private:
    std::weak_ptr<StateLeafBase> parent_;
    std::shared_ptr<StateLeafBase> child_;
};

}  // namespace detail

template <class State>
class StateLeaf : public detail::StateLeafBase {
public:
    static std::shared_ptr<StateLeaf> create() {
        return std::shared_ptr<StateLeaf>(new StateLeaf(nullptr));
    }
    static std::shared_ptr<StateLeaf> create(const State& state) {
        return std::shared_ptr<StateLeaf>(new StateLeaf(std::make_unique<State>(state)));
    }

    bool hasState() const override { return state_ != nullptr; }
    const State* getState() const { return state_.get(); }
    State* getState() { return state_.get(); }

    // Applies the command to this leaf's state and hangs the result below it.
    std::shared_ptr<StateLeaf> processCommand(const StateCommandProtocol<State>& command,
                                              EventList& events) {
        auto next = create(command.process(state_.get(), events));
        adopt(next);
        return next;
    }

private:
    explicit StateLeaf(std::unique_ptr<State> state) : state_(std::move(state)) {}
    std::unique_ptr<State> state_;
};

}  // namespace engine::core
