/*
 * Builds a Text and fills it from typed property callbacks. Plain properties such as the string or
 * the font size go straight to the node, while shadow and outline settings are first gathered in
 * fields, because enableShadow and enableOutline take all their values in one call. beginNode puts
 * those fields back to defaults before each node, and unknown names go on to UiWidgetLoader.
 */
#include "gx/loader/UiTextLoader.h"

#include <algorithm>

#include "platform/core/base/Create.h"
#include "platform/ui/Text.h"

namespace gx {

UiTextLoader* UiTextLoader::create() {
    return stage::makeAutoreleased<UiTextLoader>();
}

stage::Node* UiTextLoader::createNode(stage::Node*, stage::SceneReader&) {
    // Must run before any property arrives, or settings gathered for the previous text would show
    // up on this one.
    beginNode();
    return stage::Text::create();
}

void UiTextLoader::beginNode() {
    // The base part has to be reset too; without this call its per-node state would carry over
    // from the last node.
    UiWidgetLoader::beginNode();
    // These values match the field initialisers in the header; keep the two in step.
    shadowEnabled_ = false;
    shadowColor_ = {0, 0, 0};
    shadowOpacity_ = 255;
    shadowOffset_ = {2, -2};
    outlineEnabled_ = false;
    outlineColor_ = {0, 0, 0};
    outlineOpacity_ = 255;
}

void UiTextLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent,
                                         const std::string& name, bool value,
                                         stage::SceneReader& reader) {
    if (name == "touchScaleChangeEnabled") {
        static_cast<stage::Text*>(node)->setTouchScaleChangeEnabled(value);
    } else if (name == "shadowEnabled") {
        shadowEnabled_ = value;
    } else if (name == "outlineEnabled") {
        outlineEnabled_ = value;
    } else {
        UiWidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent,
                                          const std::string& name, stage::Color3B value,
                                          stage::SceneReader& reader) {
    if (name == "textColor") {
        // Color3B carries no alpha, so 255 makes the text colour fully opaque.
        static_cast<stage::Text*>(node)->setTextColor(stage::Color4B(value, 255));
    } else if (name == "shadowColor") {
        shadowColor_ = value;
    } else if (name == "outlineColor") {
        outlineColor_ = value;
    } else {
        UiWidgetLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeByte(stage::Node* node, stage::Node* parent,
                                        const std::string& name, std::uint8_t value,
                                        stage::SceneReader& reader) {
    if (name == "shadowOpacity") {
        // Becomes the alpha of the shadow colour, from 0 for invisible to 255 for opaque.
        shadowOpacity_ = value;
    } else if (name == "outlineOpacity") {
        outlineOpacity_ = value;
    } else {
        UiWidgetLoader::onHandlePropTypeByte(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeInteger(stage::Node* node, stage::Node* parent,
                                           const std::string& name, int value,
                                           stage::SceneReader& reader) {
    // Cast before the name is known, which holds because createNode makes nothing but Text nodes.
    auto* text = static_cast<stage::Text*>(node);
    if (name == "shadowBlurRadius") {
        // With the flag off the radius is dropped and the node is left as it was. The name still
        // counts as handled, so the base class never sees it.
        if (shadowEnabled_) {
            // Colour (255, 0, 0), opacity 128, offset (3, -3) and radius -4 give a shadow of
            // colour (255, 0, 0, 128) at (3, -3) with blur 0, as negative radii are raised to 0. A
            // colour or offset read after this call changes only its field, not the shadow.
            text->enableShadow(stage::Color4B(shadowColor_, shadowOpacity_),
                               {shadowOffset_.x, shadowOffset_.y}, std::max(0, value));
        }
    } else if (name == "outlineSize") {
        if (outlineEnabled_) {
            // A size of 0 or less still enables the outline, with size 0.
            text->enableOutline(stage::Color4B(outlineColor_, outlineOpacity_), std::max(0, value));
        }
    } else {
        UiWidgetLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent,
                                                  const std::string& name, int value,
                                                  stage::SceneReader& reader) {
    auto* text = static_cast<stage::Text*>(node);
    // Keeps the casts below within 0 to 2: 7 becomes 2 and -1 becomes 0.
    const int v = std::clamp(value, 0, 2);
    if (name == "textHorizontalAlignment") {
        text->setTextHorizontalAlignment(static_cast<stage::TextHAlignment>(v));
    } else if (name == "textVerticalAlignment") {
        text->setTextVerticalAlignment(static_cast<stage::TextVAlignment>(v));
    } else {
        // Passes the raw value, not v, since other names have their own ranges.
        UiWidgetLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent,
                                              const std::string& name, float value,
                                              stage::SceneReader& reader) {
    if (name == "fontSize") {
        static_cast<stage::Text*>(node)->setFontSize(value);
    } else {
        UiWidgetLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypePoint(stage::Node* node, stage::Node* parent,
                                         const std::string& name, stage::Vec2 value,
                                         stage::SceneReader& reader) {
    if (name == "shadowOffset") {
        // Replaces both components of the default (2, -2); it has to come before the blur radius
        // to count.
        shadowOffset_ = value;
    } else {
        UiWidgetLoader::onHandlePropTypePoint(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeSize(stage::Node* node, stage::Node* parent,
                                        const std::string& name, stage::Size value,
                                        stage::SceneReader& reader) {
    if (name == "textAreaSize") {
        static_cast<stage::Text*>(node)->setTextAreaSize(value);
    } else {
        UiWidgetLoader::onHandlePropTypeSize(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeText(stage::Node* node, stage::Node* parent,
                                        const std::string& name, const std::string& value,
                                        stage::SceneReader& reader) {
    if (name == "string") {
        static_cast<stage::Text*>(node)->setString(value);
    } else {
        UiWidgetLoader::onHandlePropTypeText(node, parent, name, value, reader);
    }
}

void UiTextLoader::onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent,
                                           const std::string& name, const std::string& value,
                                           stage::SceneReader& reader) {
    if (name == "fontName") {
        static_cast<stage::Text*>(node)->setFontName(value);
    } else {
        UiWidgetLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
    }
}

}  // namespace gx
