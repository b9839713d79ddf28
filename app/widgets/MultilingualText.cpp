/*
 * Takes a widget's text key from its scene-file properties. onAssignCCBCustomProperty picks the
 * one property that names the key and is aimed at this widget, turns its value into text with
 * asText and passes it to setKeyFromSceneFile. onNodeLoaded makes the closing check, so it has to
 * run after the properties were assigned.
 */
#include "app/widgets/MultilingualText.h"

#include <sstream>

#include "platform/core/base/Log.h"

namespace lanterra {
namespace {

std::string asText(const stage::PropertyData& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time from the type the variant holds. An int 12
            // gives "12"; a type without a branch of its own gives an empty string.
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
                std::ostringstream out;
                out << v;
                return out.str();
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                // A stream would print this type as a character; converted to int first, 65 gives
                // "65" and not "A".
                return std::to_string(static_cast<int>(v));
            } else {
                return std::string();
            }
        },
        value);
}

}  // namespace

void MultilingualText::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    checkLoadedFromSceneFile();
}

bool MultilingualText::onAssignCCBMemberVariable(stage::Ref*, const std::string&, stage::Node*) {
    return false;
}

bool MultilingualText::onAssignCCBCustomProperty(stage::Ref* target, const std::string& name,
                                                 const stage::PropertyData& value) {
    // self() supplies the widget as a Ref, the type target has, so a key aimed at another node is
    // left alone.
    if (target != self() || name != KeyProperty) {
        return false;
    }
    if (!std::holds_alternative<std::string>(value)) {
        // Not a text: still used, as text.
        STAGE_ASSERT_FAIL();
    }
    setKeyFromSceneFile(asText(value));
    return false;
}

}  // namespace lanterra
