/*
 * Holds helpers that the dialogs use to play the click, switch and place widgets, and read numbers
 * out of scene-file names. The widget helpers accept null, so callers need no check for members a
 * scene file did not supply.
 */
#include "app/common/dialogs/DialogWidgets.h"

#include <charconv>

#include "app/services/ServiceLocator.h"
#include "gx/ui/UiWidgetCallback.h"
#include "platform/ui/Button.h"

namespace lanterra::dialogs {

void playClickSound() {
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
}

void setButtonEnabled(stage::Button* button, bool enabled) {
    if (button == nullptr)
        return;
    button->setEnabled(enabled);
    button->setBright(enabled);
}

std::optional<unsigned> indexInName(std::string_view name, std::string_view prefix,
                                    std::string_view suffix, unsigned count) {
    // The size test demands at least one character between prefix and suffix, and keeps the two
    // from overlapping: "levelButton" is refused.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // One spelling per number: "level03Button" is no member.
    if (digits.size() > 1 && digits.front() == '0')
        return std::nullopt;
    unsigned index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole middle part must be a number: "level3Button" gives 3, while "level3xButton" stops
    // early at the x and is refused. A number too large for unsigned sets the error.
    if (error != std::errc{} || end != digits.data() + digits.size() || index >= count)
        return std::nullopt;
    return index;
}

void resolveClick(std::function<void()> handler) {
    gx::detail::UiWidgetCallback::getInstance().setActiveClickCallback(
        [handler = std::move(handler)](stage::Ref*) { handler(); });
}

void setShown(stage::Node* node, bool shown) {
    if (node != nullptr)
        node->setVisible(shown);
}

// Going through world space lets the two nodes have different parents. For a target of 80 by 40,
// the local point (40, 20) is converted to world and then into the parent of the moved node.
void moveOnto(stage::Node* node, const stage::Node* target) {
    if (node == nullptr || target == nullptr || node->getParent() == nullptr)
        return;
    const stage::Size size = target->getContentSize();
    const stage::Vec2 world = target->convertToWorldSpace({size.width / 2, size.height / 2});
    node->setPosition(node->getParent()->convertToNodeSpace(world));
}

}  // namespace lanterra::dialogs
