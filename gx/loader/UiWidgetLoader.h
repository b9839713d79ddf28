#pragma once
// Loads UI widgets: state flags, touch behaviour, percent size and position
// against the parent, and the "block" that binds the pending handler.
#include "gx/loader/NodeV3Loader.h"

namespace gx {

class UiWidgetLoader : public NodeV3Loader {
public:
    static UiWidgetLoader* create();

    stage::Node* createNode(stage::Node* parent, stage::SceneReader& reader) override;
    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                               bool value, stage::SceneReader& reader) override;
    void onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent,
                                        const std::string& name, int value,
                                        stage::SceneReader& reader) override;
    void onHandlePropTypeBlock(stage::Node* node, stage::Node* parent, const std::string& name,
                               const stage::BlockRef& value, stage::SceneReader& reader) override;
};

}  // namespace gx
