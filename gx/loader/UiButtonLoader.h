/*
 * Declares a loader driven one property at a time: createNode yields the node, and the handlers
 * then receive it with a name and a typed value. Some properties make sense only together, so what
 * one call learns is kept in the private fields for a later one. The order of properties therefore
 * matters, and the fields describe one button at a time.
 */
#pragma once
// Loads UI buttons: the three state pictures (each read only when its
// "…SpriteFrameEnabled" flag came first and was true), the press zoom,
// nine-slice mode and the title.
#include "gx/loader/UiWidgetLoader.h"
#include "platform/ui/Widget.h"

namespace gx {

class UiButtonLoader : public UiWidgetLoader {
public:
    static UiButtonLoader* create();

    stage::Node* createNode(stage::Node* parent, stage::SceneReader& reader) override;
    // The place to reset the fields below, which outlive a single node.
    void beginNode() override;
    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                               bool value, stage::SceneReader& reader) override;
    // Gets the raw reference, whereas onHandlePropTypeSpriteFrame gets only a frame pointer; a
    // name or kind needed there can travel only through the fields.
    stage::SpriteFrame* parsePropTypeSpriteFrame(stage::Node* node, stage::Node* parent,
                                                 const std::string& name,
                                                 const stage::SpriteFrameRef& value,
                                                 stage::SceneReader& reader) override;
    void onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent,
                                     const std::string& name, stage::SpriteFrame* value,
                                     stage::SceneReader& reader) override;
    void onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name,
                               float value, stage::SceneReader& reader) override;
    void onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name,
                                    float value, stage::SceneReader& reader) override;
    void onHandlePropTypeText(stage::Node* node, stage::Node* parent, const std::string& name,
                              const std::string& value, stage::SceneReader& reader) override;
    void onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                 const std::string& value, stage::SceneReader& reader) override;
    void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                stage::Color3B value, stage::SceneReader& reader) override;
    void onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                               stage::Vec2 value, stage::SceneReader& reader) override;

private:
    // 0 normal, 1 pressed, 2 disabled; -1 for other names.
    static int stateOf(const std::string& name, const char* suffix);

    // One flag per state in stateOf's numbering, so index 1 is the pressed picture. A result of -1
    // is not an index and has to be ruled out first.
    bool enabled_[3] = {false, false, false};
    std::string frameName_;
    // Qualifies frameName_, so the two have to change together.
    stage::Widget::TextureResType frameKind_ = stage::Widget::TextureResType::Local;
};

}  // namespace gx
