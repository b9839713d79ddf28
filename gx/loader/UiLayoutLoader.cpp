/*
 * Builds a Layout and applies three properties to it at once, with nothing stored between calls,
 * so their order does not matter here. Each handler tests for its own name and hands other names,
 * arguments unchanged, to UiWidgetLoader.
 */
#include "gx/loader/UiLayoutLoader.h"

#include "platform/core/base/Create.h"
#include "platform/ui/Layout.h"

namespace gx {

UiLayoutLoader* UiLayoutLoader::create() {
    return stage::makeAutoreleased<UiLayoutLoader>();
}

stage::Node* UiLayoutLoader::createNode(stage::Node*, stage::SceneReader&) {
    // Resets per-node state in the base classes, since one loader object may build several nodes.
    beginNode();
    auto* layout = stage::Layout::create();
    // No handler selects a fill type, so it is fixed here; the colour and opacity handlers only
    // adjust this fill.
    layout->setBackGroundColorType(stage::Layout::BackGroundColorType::Solid);
    return layout;
}

void UiLayoutLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent,
                                           const std::string& name, bool value,
                                           stage::SceneReader& reader) {
    if (name == "clippingEnabled") {
        // The cast is unchecked: node has to be one that createNode made.
        static_cast<stage::Layout*>(node)->setClippingEnabled(value);
    } else {
        UiWidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void UiLayoutLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent,
                                            const std::string& name, stage::Color3B value,
                                            stage::SceneReader& reader) {
    if (name == "backgroundColor") {
        static_cast<stage::Layout*>(node)->setBackGroundColor(value);
    } else {
        UiWidgetLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
    }
}

void UiLayoutLoader::onHandlePropTypeByte(stage::Node* node, stage::Node* parent,
                                          const std::string& name, std::uint8_t value,
                                          stage::SceneReader& reader) {
    if (name == "backgroundColorOpacity") {
        static_cast<stage::Layout*>(node)->setBackGroundColorOpacity(value);
    } else {
        UiWidgetLoader::onHandlePropTypeByte(node, parent, name, value, reader);
    }
}

}  // namespace gx
