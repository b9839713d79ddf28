/*
 * Creates labels for the scene reader and applies their text properties, one handler per property
 * type. A handler deals with the names it knows and passes any other name on to SpriteLoader
 * unchanged. Most values go straight to the label, but the outline needs two properties of
 * different types, so its colour is held in the loader until the size arrives.
 */
#include "platform/reader/LabelLoader.h"

#include <algorithm>

#include "platform/core/base/Create.h"
#include "platform/text/Label.h"

namespace stage {

LabelLoader* LabelLoader::create() {
    return makeAutoreleased<LabelLoader>();
}

Node* LabelLoader::createNode(Node*, SceneReader&) {
    // The colour belongs to the loader, not to the label, so it is put back to black here. Without
    // this, a label that names no outline colour would take over the one set for an earlier label.
    outlineColor_ = {0, 0, 0};
    return Label::create();
}

void LabelLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name,
                                        bool value, SceneReader& reader) {
    if (name == "shrink") {
        // The casts to Label in these handlers rely on the node having come from createNode above.
        static_cast<Label*>(node)->setOverflow(value ? Label::Overflow::Shrink
                                                     : Label::Overflow::None);
    } else {
        SpriteLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void LabelLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                         Color3B value, SceneReader& reader) {
    if (name == "textColor") {
        static_cast<Label*>(node)->setTextColor(Color4B(value, 255));
    } else if (name == "outlineColor") {
        // Only remembered here; the label does not change until "outlineSize" is handled. The
        // colour therefore has to come before the size in the scene's properties, or the outline
        // is drawn in the colour held at that moment.
        outlineColor_ = value;
    } else {
        SpriteLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
    }
}

void LabelLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name,
                                          int value, SceneReader& reader) {
    if (name == "outlineSize") {
        // Joins the size with the remembered colour, made fully opaque by the alpha of 255.
        static_cast<Label*>(node)->enableOutline(Color4B(outlineColor_, 255), value);
    } else {
        SpriteLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

void LabelLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name,
                                                 int value, SceneReader& reader) {
    auto* label = static_cast<Label*>(node);
    // Keeps the number within the three alignment values before it is cast to an enum: -1 becomes
    // 0 and 7 becomes 2. Names passed on to the base still carry the unclamped value.
    const int v = std::clamp(value, 0, 2);
    if (name == "horizontalAlignment") {
        label->setHorizontalAlignment(static_cast<TextHAlignment>(v));
    } else if (name == "verticalAlignment") {
        label->setVerticalAlignment(static_cast<TextVAlignment>(v));
    } else {
        SpriteLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    }
}

void LabelLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name,
                                             float value, SceneReader& reader) {
    if (name == "fontSize") {
        static_cast<Label*>(node)->setFontSize(value);
    } else {
        SpriteLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
    }
}

void LabelLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                       Size value, SceneReader& reader) {
    if (name == "dimensions") {
        static_cast<Label*>(node)->setDimensions(value.width, value.height);
    } else {
        SpriteLoader::onHandlePropTypeSize(node, parent, name, value, reader);
    }
}

void LabelLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                       const std::string& value, SceneReader& reader) {
    if (name == "string") {
        static_cast<Label*>(node)->setString(value);
    } else {
        SpriteLoader::onHandlePropTypeText(node, parent, name, value, reader);
    }
}

void LabelLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                          const std::string& value, SceneReader& reader) {
    if (name == "fontName") {
        static_cast<Label*>(node)->setFontName(value);
    } else {
        SpriteLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
    }
}

}  // namespace stage
