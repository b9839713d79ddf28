/*
 * Declares the loader for text nodes, which extends the sprite loader with the properties of a
 * label. Each override takes the names listed below for its value type and leaves the rest to the
 * base class.
 */
#pragma once
// "Label": "string", "fontName", "fontSize", "dimensions", "textColor",
// "horizontalAlignment" and "verticalAlignment" (0, 1, 2: left/top, centre,
// right/bottom), "outlineSize" with "outlineColor", and "shrink".
#include "platform/reader/SpriteLoader.h"

namespace stage {

// Carries state from one property to the next, so the properties of one label must all be applied
// before createNode is called for another.
class LabelLoader : public SpriteLoader {
public:
    static LabelLoader* create();

    Node* createNode(Node* parent, SceneReader& reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               SceneReader& reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, Color3B value,
                                SceneReader& reader) override;
    // Applies "outlineSize" together with the colour stored by the Color3 handler, which therefore
    // has to run first.
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 SceneReader& reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name,
                                        int value, SceneReader& reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                    SceneReader& reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, Size value,
                              SceneReader& reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                              const std::string& value, SceneReader& reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                 const std::string& value, SceneReader& reader) override;

private:
    // Outline colour waiting for its size; createNode resets it to black for each new label.
    Color3B outlineColor_{0, 0, 0};
};

}  // namespace stage
