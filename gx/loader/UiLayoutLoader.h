/*
 * Declares a loader that adds a few Layout properties to those UiWidgetLoader already handles, by
 * overriding one handler per value type.
 */
#pragma once
// Loads UI layouts with a solid background ("backgroundColor",
// "backgroundColorOpacity") and optional clipping ("clippingEnabled").
#include "gx/loader/UiWidgetLoader.h"

namespace gx {

// Has no fields, hence no beginNode of its own; a property that must wait for another would need
// both.
class UiLayoutLoader : public UiWidgetLoader {
public:
    static UiLayoutLoader* create();

    stage::Node* createNode(stage::Node* parent, stage::SceneReader& reader) override;
    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                               bool value, stage::SceneReader& reader) override;
    void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                stage::Color3B value, stage::SceneReader& reader) override;
    void onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name,
                              std::uint8_t value, stage::SceneReader& reader) override;
};

}  // namespace gx
