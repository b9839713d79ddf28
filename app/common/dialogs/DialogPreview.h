#pragma once
// A scene-file node ("DialogPreview") that shows the catalogue's dialog of
// its own name once the scene runs: {"class": "DialogPreview", "name":
// "settings"}. An unknown name is reported with the names there are.
#include "platform/core/scene/Node.h"

namespace lanterra {

class DialogPreview : public stage::Node {
public:
    static DialogPreview* create();

    void onEnter() override;

private:
    void open();

    bool opened_ = false;
};

}  // namespace lanterra
