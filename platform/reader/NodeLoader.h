#pragma once
// Creates one kind of node for the scene-file reader and applies its
// properties, one handler per property type. Each loader handles the names
// it knows and hands the rest to its base; this plain node loader is the
// end of every chain: it handles the geometry every node has and reports
// any other name.
#include <string>

#include "platform/core/base/Ref.h"
#include "platform/reader/PropertyValue.h"

namespace stage {

class Node;
class SceneReader;
class SpriteFrame;

class NodeLoader : public Ref {
public:
    static NodeLoader* create();

    virtual Node* createNode(Node* parent, SceneReader& reader);

    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name,
                                       bool value, SceneReader& reader);
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                        Color3B value, SceneReader& reader);
    virtual void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name,
                                      std::uint8_t value, SceneReader& reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name,
                                         int value, SceneReader& reader);
    virtual void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name,
                                                int value, SceneReader& reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name,
                                       float value, SceneReader& reader);
    virtual void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name,
                                            float value, SceneReader& reader);
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name,
                                       Vec2 value, SceneReader& reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, Size value,
                                      SceneReader& reader);
    virtual void onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                      const std::string& value, SceneReader& reader);
    virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                         const std::string& value, SceneReader& reader);
    // The reader asks the loader to turn the reference into a frame first.
    virtual SpriteFrame* parsePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                  const SpriteFrameRef& value, SceneReader& reader);
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                             SpriteFrame* value, SceneReader& reader);
    virtual void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name,
                                       const BlockRef& value, SceneReader& reader);

protected:
    void unknown(const std::string& name, PropertyType type, SceneReader& reader);
};

}  // namespace stage
