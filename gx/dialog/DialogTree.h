#pragma once
// The dialog stack of one scene and its command queue. Requests are queued
// and processed one at a time, only while no transition runs: a push can
// run when its level is the top or the next level, a pop when its dialog is
// on top. Showing pauses everything under the new dialog (nodes carrying a
// DialogComponent get its pause callback instead); hiding resumes it.
#include <vector>

#include "gx/dialog/Command.h"

namespace stage {
class Node;
class Scene;
}  // namespace stage

namespace gx::dialog {

class DialogTree {
public:
    explicit DialogTree(stage::Scene* scene) : scene_(scene) {}

    void pushDialog(Dialog* dialog);
    void pushDialog(Dialog* dialog, unsigned level);
    void popDialog(Dialog* dialog);
    void popDialog();

    // 1-based; TopLevel means the top. Null when the stack is empty.
    Dialog* getDialog(unsigned level) const;
    Dialog* getTopDialog() const;
    unsigned getLevel() const { return level_; }
    // The top dialog, or the scene when no dialog is shown.
    stage::Node* getRunningNode() const;

    bool isLocked() const { return locked_ != nullptr; }
    void lock(Dialog* dialog);
    void unlock(Dialog* dialog);
    void reset();
    std::size_t getQueueSize() const { return queue_.size(); }

private:
    void pushCommand(Command command);
    void processCommandQueue();
    bool canRun(const Command& command) const;
    void pushDialogImmediately(Dialog* dialog);
    void popDialogImmediately(Dialog* dialog);
    void finishPop(Dialog* dialog);

    unsigned level_ = 0;
    stage::Scene* scene_;
    Dialog* locked_ = nullptr;
    std::vector<Command> queue_;
    std::vector<Guard> stack_;
};

}  // namespace gx::dialog
