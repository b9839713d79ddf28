#pragma once
// One node of a search tree: the move that led here, a full copy of the state
// after it, the legal moves of that state in a shuffled order, and one child
// per move tried so far. Children are held by value in a vector whose
// capacity is reserved to the number of moves on the first expansion, so a
// child never moves while the tree grows and parent pointers stay valid
// without reference counting. Child i was created from the i-th move of the
// shuffled list; that order is also the final tie-break.
//
// A node is moved only as a whole tree (a root handed to a search); the move
// re-points the children at their new parent. Trees are never copied.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "mcts/NodeBase.h"
#include "mcts/ShuffleGenerator.h"
#include "mcts/StateProtocol.h"

namespace mcts {

template <State S>
class Node : public detail::NodeBase {
public:
    using StateType = S;
    using ActionType = typename S::ActionType;
    static constexpr bool kNothrowMove =
        std::is_nothrow_move_constructible_v<S> && std::is_nothrow_move_constructible_v<ActionType>;

    // A root: reached by the state's last move, credited to its last mover.
    explicit Node(const S& state)
        : NodeBase(nullptr, state.getLastPlayerIndex()),
          action_(state.getLastAction()),
          state_(state) {}

    // The child reached from parent by action, credited to the seat that moves.
    Node(Node& parent, const ActionType& action)
        : NodeBase(&parent, parent.state_.getNextPlayerIndex()),
          action_(action),
          state_(parent.state_) {
        state_.applyAction(action_);
    }

    Node(Node&& other) noexcept(kNothrowMove)
        : NodeBase(std::move(other)),
          action_(std::move(other.action_)),
          state_(std::move(other.state_)),
          actions_(std::move(other.actions_)),
          children_(std::move(other.children_)) {
        for (Node& child : children_) {
            child.setParent(this);
        }
    }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    Node& operator=(Node&&) = delete;

    Node* getParent() { return static_cast<Node*>(NodeBase::getParent()); }
    const Node* getParent() const { return static_cast<const Node*>(NodeBase::getParent()); }
    const ActionType& getAction() const { return action_; }
    const S& getState() const { return state_; }
    bool isTerminal() const { return state_.isTerminal(); }
    bool isExpanded() const { return !children_.empty() && children_.size() == actions_.size(); }

    // Creates the child of the next untried move and returns it.
    Node& expand() {
        if (actions_.empty()) {
            actions_ = state_.getActions();
            children_.reserve(actions_.size());
            std::shuffle(actions_.begin(), actions_.end(), ShuffleGenerator::get());
        }
        if (children_.size() >= actions_.size()) {
            throw std::out_of_range("mcts::Node::expand: no untried action left");
        }
        return children_.emplace_back(*this, actions_[children_.size()]);
    }

    std::size_t getChildrenCount() const { return children_.size(); }
    Node& getChild(std::size_t index) { return children_.at(index); }
    const Node& getChild(std::size_t index) const { return children_.at(index); }

    // The child with the largest score(child); the earlier child keeps a tie.
    // Null when there is no child or no score above the lowest finite float.
    template <class Score>
    Node* selectBestChild(Score&& score) {
        return bestChild(*this, score);
    }
    template <class Score>
    const Node* selectBestChild(Score&& score) const {
        return bestChild(*this, score);
    }

    // The number of nodes in this subtree, this one included.
    std::size_t getTotalChildrenCount() const {
        std::size_t total = 1;
        for (const Node& child : children_) {
            total += child.getTotalChildrenCount();
        }
        return total;
    }

    // The largest number of children of any node in this subtree.
    std::size_t getMaxChildrenCount() const {
        std::size_t most = children_.size();
        for (const Node& child : children_) {
            most = std::max(most, child.getMaxChildrenCount());
        }
        return most;
    }

private:
    template <class Self, class Score>
    static auto* bestChild(Self& self, Score& score) {
        decltype(&self.children_.front()) best = nullptr;
        float bestScore = std::numeric_limits<float>::lowest();
        for (auto& child : self.children_) {
            const float childScore = score(std::as_const(child));
            if (childScore > bestScore) {
                bestScore = childScore;
                best = &child;
            }
        }
        return best;
    }

    ActionType action_;                // the move that led here
    S state_;                          // the state after that move
    std::vector<ActionType> actions_;  // the legal moves of state_, shuffled on the first expansion
    std::vector<Node> children_;       // child i was reached by actions_[i]; reserved once
};

}  // namespace mcts
