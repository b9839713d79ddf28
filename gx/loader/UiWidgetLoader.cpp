/*
 * Creates a plain Widget and translates named properties into calls on it. Flags are applied
 * directly; the size and position types also convert the widget's current values to fractions of
 * the parent; a block with a selector attaches a callback held by the UiWidgetCallback singleton.
 * Other names go to NodeV3Loader.
 */
#include "gx/loader/UiWidgetLoader.h"

#include "gx/ui/UiWidgetCallback.h"
#include "platform/core/base/Create.h"
#include "platform/ui/Widget.h"

namespace gx {

UiWidgetLoader* UiWidgetLoader::create() {
    return stage::makeAutoreleased<UiWidgetLoader>();
}

stage::Node* UiWidgetLoader::createNode(stage::Node*, stage::SceneReader&) {
    beginNode();
    return stage::Widget::create();
}

void UiWidgetLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent,
                                           const std::string& name, bool value,
                                           stage::SceneReader& reader) {
    auto* widget = static_cast<stage::Widget*>(node);
    if (name == "enabled") {
        widget->setEnabled(value);
    } else if (name == "bright") {
        widget->setBright(value);
    } else if (name == "highlighted") {
        widget->setHighlighted(value);
    } else if (name == "ignoreContentAdaptWithSize") {
        widget->ignoreContentAdaptWithSize(value);
    } else if (name == "touchEnabled") {
        widget->setTouchEnabled(value);
    } else if (name == "swallowTouches") {
        widget->setSwallowTouches(value);
    } else if (name == "propagateTouchEvents") {
        widget->setPropagateTouchEvents(value);
    } else {
        NodeV3Loader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void UiWidgetLoader::onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent,
                                                    const std::string& name, int value,
                                                    stage::SceneReader& reader) {
    auto* widget = static_cast<stage::Widget*>(node);
    // A node without a parent gets an empty size here and so counts as not measurable.
    const stage::Size container = parent ? parent->getContentSize() : stage::Size{};
    // Guards both divisions below; one side of zero length rules out the percentages for both
    // axes.
    const bool measurable = container.width > 0 && container.height > 0;
    if (name == "sizeType") {
        if (value == 1 && measurable) {
            // A 200 by 150 widget in an 800 by 600 parent gets (0.25, 0.25). The size is read as
            // it is now, so it has to be set before this property arrives.
            const stage::Size size = widget->getContentSize();
            widget->setSizePercent({size.width / container.width, size.height / container.height});
        }
        // The mode changes even when nothing could be measured; the percentages are then left as
        // they were. Values other than 1 mean Absolute.
        widget->setSizeType(value == 1 ? stage::Widget::SizeType::Percent
                                       : stage::Widget::SizeType::Absolute);
    } else if (name == "positionType") {
        if (value == 1 && measurable) {
            // Same rule as for the size: position (400, 150) in 800 by 600 becomes (0.5, 0.25).
            const stage::Vec2 p = widget->getPosition();
            widget->setPositionPercent({p.x / container.width, p.y / container.height});
        }
        widget->setPositionType(value == 1 ? stage::Widget::PositionType::Percent
                                           : stage::Widget::PositionType::Absolute);
    } else {
        NodeV3Loader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    }
}

void UiWidgetLoader::onHandlePropTypeBlock(stage::Node* node, stage::Node* parent,
                                           const std::string& name, const stage::BlockRef& value,
                                           stage::SceneReader& reader) {
    if (name != "block" || value.selector.empty()) {
        NodeV3Loader::onHandlePropTypeBlock(node, parent, name, value, reader);
        return;
    }
    auto* widget = static_cast<stage::Widget*>(node);
    auto& pending = detail::UiWidgetCallback::getInstance();
    // A touch callback takes precedence: when both kinds are pending, this call attaches only that
    // one. With neither pending, nothing is attached.
    if (pending.hasActiveTouchCallback()) {
        widget->addTouchEventListener(pending.takeTouchCallback());
    } else if (pending.hasActiveClickCallback()) {
        widget->addClickEventListener(pending.takeClickCallback());
    }
}

}  // namespace gx
