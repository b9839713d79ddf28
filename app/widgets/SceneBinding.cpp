/*
 * Matches names from scene files against the slot lists that classes pass in. assignMember and
 * resolveSelector search a list in order and stop at the first slot with the name. A member is set
 * at once, while a handler is only left with UiWidgetCallback as the active callback.
 */
#include "app/widgets/SceneBinding.h"

#include "gx/ui/UiWidgetCallback.h"
#include "platform/core/base/Log.h"

namespace lanterra::binding {

std::string_view memberName(std::string_view identifier) {
    const auto first = identifier.find_first_not_of('_');
    if (first == std::string_view::npos) {
        return {};
    }
    // A first character was found, so a last one exists too. For "moneyLabel_" first is 0 and last
    // is 9, giving 10 characters; inner underscores stay, so "_a_b_" gives "a_b".
    const auto last = identifier.find_last_not_of('_');
    return identifier.substr(first, last - first + 1);
}

std::string_view selectorName(std::string_view qualified) {
    // Searching from the end drops nested qualifiers as well: "A::B::onTap" gives "onTap".
    const auto colons = qualified.rfind("::");
    return colons == std::string_view::npos ? qualified : qualified.substr(colons + 2);
}

void HandlerSlot::activate() const {
    auto& pending = gx::detail::UiWidgetCallback::getInstance();
    // Each constructor fills just one of the two functions, so an empty touch_ means that click_
    // is set.
    if (touch_) {
        pending.setActiveTouchCallback(touch_);
    } else {
        pending.setActiveClickCallback(click_);
    }
}

bool assignMember(const std::string& name, stage::Node* node,
                  std::initializer_list<MemberSlot> members) {
    for (const MemberSlot& member : members) {
        if (member.name() != name) {
            continue;
        }
        // A null node is caught before assign and leaves the member as it was; a node of another
        // kind sets it to null through the dynamic_cast.
        if (node == nullptr || !member.assign(node)) {
            STAGE_ASSERT_FAIL();
            stage::Log::printf(stage::LogLevel::Error, "binding",
                               "member \"%s\" is not of the expected kind", name.c_str());
        }
        return true;
    }
    return false;
}

bool resolveSelector(const std::string& selector, std::initializer_list<HandlerSlot> handlers) {
    for (const HandlerSlot& handler : handlers) {
        if (handler.name() == selector) {
            handler.activate();
            return true;
        }
    }
    return false;
}

}  // namespace lanterra::binding
