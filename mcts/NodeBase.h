#pragma once
// The statistics of one tree node, apart from the game: who moved into the
// node, how many play-outs passed through it and what they earned that mover.
// Backpropagation walks these up to the root without knowing the state type.
// The typed operations (state, action, children, expansion) live on
// mcts::Node; nothing here is virtual, so a node costs no vtable and every
// call in the search loop inlines.
namespace mcts::detail {

class NodeBase {
public:
    NodeBase(NodeBase* parent, unsigned playerIndex) : parent_(parent), playerIndex_(playerIndex) {}

    bool isRoot() const { return parent_ == nullptr; }
    NodeBase* getParent() { return parent_; }
    const NodeBase* getParent() const { return parent_; }
    unsigned getPlayerIndex() const { return playerIndex_; }
    float getReward() const { return reward_; }
    void addReward(float reward) { reward_ += reward; }
    unsigned getVisitCount() const { return visitCount_; }
    void increaseVisitCount() { ++visitCount_; }
    float getWinRate() const { return visitCount_ == 0 ? 0.0f : reward_ / visitCount_; }

protected:
    void setParent(NodeBase* parent) { parent_ = parent; }

private:
    NodeBase* parent_;         // the node above, null for the root; not owning
    unsigned playerIndex_;     // the seat whose move led here (the root: the state's last mover)
    unsigned visitCount_ = 0;  // play-outs that passed through this node
    float reward_ = 0.0f;      // sum of the normalised rewards credited to playerIndex_
};

}  // namespace mcts::detail
