#pragma once
// Loads the toolkit's ButtonEx: a UI button plus the brightness of its
// pressed picture.
#include "gx/loader/UiButtonLoader.h"

namespace gx {

class ButtonLoader : public UiButtonLoader {
public:
    static ButtonLoader* create();

    stage::Node* createNode(stage::Node* parent, stage::SceneReader& reader) override;
    void onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name,
                               float value, stage::SceneReader& reader) override;
};

}  // namespace gx
