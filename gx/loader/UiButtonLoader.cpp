/*
 * Creates UI buttons and applies their properties, passing names it does not know to the widget
 * loader. A picture for one of the three states takes three steps that share the loader's fields:
 * a check property enables the state, the parse step finds the frame and remembers its name and
 * kind, and the handler gives that name to the button. The steps must come in this order for each
 * state, and beginNode clears the fields between buttons.
 */
#include "gx/loader/UiButtonLoader.h"

#include "platform/core/base/Create.h"
#include "platform/files/FileUtils.h"
#include "platform/reader/SceneReader.h"
#include "platform/ui/Button.h"

namespace gx {
namespace {

// The position is the state number used by enabled_ and by the switch that loads the pictures, so
// the order must not change alone.
constexpr const char* States[3] = {"normal", "pressed", "disabled"};

}  // namespace

UiButtonLoader* UiButtonLoader::create() {
    return stage::makeAutoreleased<UiButtonLoader>();
}

stage::Node* UiButtonLoader::createNode(stage::Node*, stage::SceneReader&) {
    beginNode();
    return stage::Button::create();
}

void UiButtonLoader::beginNode() {
    UiWidgetLoader::beginNode();
    // frameKind_ needs no reset: it is read only when frameName_ is filled, and both are set
    // together.
    enabled_[0] = enabled_[1] = enabled_[2] = false;
    frameName_.clear();
}

int UiButtonLoader::stateOf(const std::string& name, const char* suffix) {
    for (int i = 0; i < 3; ++i) {
        // The whole name is compared: "pressedSpriteFrame" gives 1 for the suffix "SpriteFrame",
        // while "pressedSpriteFrameEnabled" gives -1.
        if (name == std::string(States[i]) + suffix) {
            return i;
        }
    }
    return -1;
}

void UiButtonLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent,
                                           const std::string& name, bool value,
                                           stage::SceneReader& reader) {
    auto* button = static_cast<stage::Button*>(node);
    if (const int state = stateOf(name, "SpriteFrameEnabled"); state >= 0) {
        enabled_[state] = value;
    } else if (name == "pressedActionEnabled") {
        button->setPressedActionEnabled(value);
    } else if (name == "scale9Enabled") {
        button->setScale9Enabled(value);
    } else {
        UiWidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

stage::SpriteFrame* UiButtonLoader::parsePropTypeSpriteFrame(stage::Node* node, stage::Node* parent,
                                                             const std::string& name,
                                                             const stage::SpriteFrameRef& value,
                                                             stage::SceneReader& reader) {
    const int state = stateOf(name, "SpriteFrame");
    if (state < 0) {
        return UiWidgetLoader::parsePropTypeSpriteFrame(node, parent, name, value, reader);
    }
    // Cleared before the returns below, so a name left by another state's picture cannot reach
    // this one.
    frameName_.clear();
    // A disabled state is not looked up at all; the handler skips it too, so nothing is reported.
    if (!enabled_[state]) {
        return nullptr;
    }
    stage::SpriteFrame* frame =
        UiWidgetLoader::parsePropTypeSpriteFrame(node, parent, name, value, reader);
    if (frame != nullptr) {
        if (value.sheet.empty()) {
            // Remember the file as found, so the button loads the same picture.
            const std::string local = reader.getScenesRootPath() + value.name;
            // With the root "scenes/" and the name "ok.png", this is "scenes/ok.png" if that file
            // exists, else plain "ok.png".
            frameName_ = stage::FileUtils::getInstance().isFileExist(local) ? local : value.name;
            frameKind_ = stage::Widget::TextureResType::Local;
        } else {
            // A picture from a sheet is known by its frame name, so no path is added.
            frameName_ = value.name;
            frameKind_ = stage::Widget::TextureResType::Plist;
        }
    }
    return frame;
}

void UiButtonLoader::onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent,
                                                 const std::string& name, stage::SpriteFrame* value,
                                                 stage::SceneReader& reader) {
    const int state = stateOf(name, "SpriteFrame");
    if (state < 0) {
        UiWidgetLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
        return;
    }
    if (!enabled_[state]) {
        return;
    }
    // Only enabled states get here, so a null frame means a failed lookup and is worth a report.
    // No picture is loaded for this state then.
    if (value == nullptr || frameName_.empty()) {
        reader.report("sprite frame not found; the state stays without a picture");
        return;
    }
    auto* button = static_cast<stage::Button*>(node);
    // The button loads by name and kind, not from the frame; value served only as proof that the
    // lookup worked. The state is 0 to 2 here, so default is the disabled one.
    switch (state) {
        case 0:
            button->loadTextureNormal(frameName_, frameKind_);
            break;
        case 1:
            button->loadTexturePressed(frameName_, frameKind_);
            break;
        default:
            button->loadTextureDisabled(frameName_, frameKind_);
            break;
    }
}

void UiButtonLoader::onHandlePropTypeFloat(stage::Node* node, stage::Node* parent,
                                           const std::string& name, float value,
                                           stage::SceneReader& reader) {
    if (name == "zoomScale") {
        static_cast<stage::Button*>(node)->setZoomScale(value);
    } else {
        UiWidgetLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
}

void UiButtonLoader::onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent,
                                                const std::string& name, float value,
                                                stage::SceneReader& reader) {
    // This size arrives as a scaled float, so it is matched here and not beside zoomScale; in the
    // plain float handler the name would not be seen.
    if (name == "titleFontSize") {
        static_cast<stage::Button*>(node)->setTitleFontSize(value);
    } else {
        UiWidgetLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
    }
}

void UiButtonLoader::onHandlePropTypeText(stage::Node* node, stage::Node* parent,
                                          const std::string& name, const std::string& value,
                                          stage::SceneReader& reader) {
    if (name == "titleText") {
        static_cast<stage::Button*>(node)->setTitleText(value);
    } else {
        UiWidgetLoader::onHandlePropTypeText(node, parent, name, value, reader);
    }
}

void UiButtonLoader::onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent,
                                             const std::string& name, const std::string& value,
                                             stage::SceneReader& reader) {
    if (name == "titleFontName") {
        static_cast<stage::Button*>(node)->setTitleFontName(value);
    } else {
        UiWidgetLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
    }
}

void UiButtonLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent,
                                            const std::string& name, stage::Color3B value,
                                            stage::SceneReader& reader) {
    if (name == "titleColor") {
        static_cast<stage::Button*>(node)->setTitleColor(value);
    } else {
        UiWidgetLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
    }
}

void UiButtonLoader::onHandlePropTypePoint(stage::Node* node, stage::Node* parent,
                                           const std::string& name, stage::Vec2 value,
                                           stage::SceneReader& reader) {
    if (name == "titleAnchorPoint") {
        auto* button = static_cast<stage::Button*>(node);
        // The anchor belongs to the title's renderer, which may not exist while no title was set.
        // Setting a title first is meant to create it, as the pointer is used unchecked below.
        if (button->getTitleRenderer() == nullptr) {
            button->setTitleText("");
        }
        button->getTitleRenderer()->setAnchorPoint(value);
    } else {
        UiWidgetLoader::onHandlePropTypePoint(node, parent, name, value, reader);
    }
}

}  // namespace gx
