#pragma once
// The process-wide owner of every scene's dialog tree. Trees are made on
// first request and dropped, once a frame, when nothing but the manager
// holds their scene any more.
#include <map>
#include <memory>

#include "gx/dialog/DialogTree.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Scene.h"

namespace gx::dialog {

class DialogManager {
public:
    static constexpr const char* UpdateKey = "___update";

    static DialogManager& getInstance();

    DialogTree* getTree(stage::Scene* scene);
    // The trees of the running scene.
    DialogTree* getCurrentTree();
    void pushDialog(Dialog* dialog);
    void pushDialog(Dialog* dialog, unsigned level);
    void popDialog(Dialog* dialog);
    void popDialog();
    Dialog* getDialog(unsigned level);
    Dialog* getTopDialog();
    unsigned getTopDialogLevel();
    void updateTree();
    std::size_t getTreeCount() const { return trees_.size(); }

private:
    DialogManager();

    std::map<stage::RefPtr<stage::Scene>, std::unique_ptr<DialogTree>> trees_;
};

}  // namespace gx::dialog
