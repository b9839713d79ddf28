/*
 * Declares a loader that keeps partly read shadow and outline settings in fields, so that separate
 * callbacks for flag, colour, opacity and offset can add up to one effect. The fields hold the
 * data of a single text at a time; createNode starts a new set through beginNode, and names not
 * known here fall through to UiWidgetLoader.
 */
#pragma once
// Loads UI texts. The shadow and the outline take effect when their last
// property arrives ("shadowBlurRadius", "outlineSize"), with what the
// properties before them said.
#include "gx/loader/UiWidgetLoader.h"

namespace gx {

class UiTextLoader : public UiWidgetLoader {
public:
    static UiTextLoader* create();

    stage::Node* createNode(stage::Node* parent, stage::SceneReader& reader) override;
    // Resets the fields below on top of the base version; a new field that gathers settings needs
    // its reset there too.
    void beginNode() override;
    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                               bool value, stage::SceneReader& reader) override;
    void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                stage::Color3B value, stage::SceneReader& reader) override;
    void onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name,
                              std::uint8_t value, stage::SceneReader& reader) override;
    void onHandlePropTypeInteger(stage::Node* node, stage::Node* parent, const std::string& name,
                                 int value, stage::SceneReader& reader) override;
    void onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent,
                                        const std::string& name, int value,
                                        stage::SceneReader& reader) override;
    void onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name,
                                    float value, stage::SceneReader& reader) override;
    void onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                               stage::Vec2 value, stage::SceneReader& reader) override;
    void onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                              stage::Size value, stage::SceneReader& reader) override;
    void onHandlePropTypeText(stage::Node* node, stage::Node* parent, const std::string& name,
                              const std::string& value, stage::SceneReader& reader) override;
    void onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                 const std::string& value, stage::SceneReader& reader) override;

private:
    // Off by default, so a text whose data never mentions a shadow gets none.
    bool shadowEnabled_ = false;
    stage::Color3B shadowColor_{0, 0, 0};
    // Kept apart from the colour because the two arrive through different handlers, Color3 and
    // Byte; they are joined into a Color4B at the end.
    std::uint8_t shadowOpacity_ = 255;
    stage::Vec2 shadowOffset_{2, -2};
    // Independent of the shadow: a text may have either effect, both or none.
    bool outlineEnabled_ = false;
    stage::Color3B outlineColor_{0, 0, 0};
    std::uint8_t outlineOpacity_ = 255;
};

}  // namespace gx
