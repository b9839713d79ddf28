#pragma once
// The toolkit's plain node loader: local z-order (only when the file says it
// overrides it), colour, opacity and their cascading, on top of the
// engine's node properties.
#include "platform/reader/NodeLoader.h"

namespace gx {

class NodeV3Loader : public stage::NodeLoader {
public:
    static NodeV3Loader* create();

    stage::Node* createNode(stage::Node* parent, stage::SceneReader& reader) override;
    // Forgets what the previous node left; every createNode starts with it.
    virtual void beginNode() { localZOrderOverridden_ = false; }

    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                               bool value, stage::SceneReader& reader) override;
    void onHandlePropTypeInteger(stage::Node* node, stage::Node* parent, const std::string& name,
                                 int value, stage::SceneReader& reader) override;
    void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                stage::Color3B value, stage::SceneReader& reader) override;
    void onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name,
                              std::uint8_t value, stage::SceneReader& reader) override;

private:
    bool localZOrderOverridden_ = false;
};

}  // namespace gx
