#pragma once
// Small pieces every dialog of the game shares: the click that each button
// plays first, a button that looks the way it behaves, and the numbered
// members and handlers of scene files ("level3Button", "onLevel3ButtonPressed").
#include <functional>
#include <optional>
#include <string_view>

namespace stage {
class Button;
class Node;
}  // namespace stage

namespace lanterra::dialogs {

void playClickSound();

// Shows or hides a node that a scene file may have left out.
void setShown(stage::Node* node, bool shown);

// Enabled buttons are bright, disabled ones grey.
void setButtonEnabled(stage::Button* button, bool enabled);

// The number in `prefix` + number + `suffix` when it is below `count`.
std::optional<unsigned> indexInName(std::string_view name, std::string_view prefix,
                                    std::string_view suffix, unsigned count);

// Makes `handler` the scene reader's click callback for the block being read.
void resolveClick(std::function<void()> handler);

// Puts `node` at the centre of `target`, in the node's own parent.
void moveOnto(stage::Node* node, const stage::Node* target);

}  // namespace lanterra::dialogs
