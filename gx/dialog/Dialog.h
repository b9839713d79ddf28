#pragma once
// A modal window. It lives in its container (its parent node, or a
// window-sized node made when it is shown without one) and is shown and
// hidden through its scene's dialog tree, which runs its transitions one
// dialog at a time. The dialog hears the touches that fall outside its own
// area (tapping outside closes an active dialog); inside, its widgets take
// their own touches.
#include <functional>
#include <utility>
#include <vector>

#include "gx/dialog/DialogKeys.h"
#include "platform/core/actions/Action.h"
#include "platform/core/base/RefPtr.h"
#include "platform/ui/Widget.h"

namespace gx::dialog {

class Dialog : public stage::Widget {
public:
    using Callback = std::function<void(Dialog*)>;
    using CallbackList = std::vector<std::pair<Callback, int>>;

    // A level meaning "on top of the current stack".
    static constexpr unsigned TopLevel = 123456;
    // The local z-order of a container in the node below it.
    static constexpr int ContainerLocalZOrder = 123456;

    static Dialog* create();
    ~Dialog() override;
    bool init() override;
    bool hitTest(const stage::Vec2& world) const override;
    void onEnter() override;
    void onExit() override;

    virtual void show(unsigned level = TopLevel);
    virtual void hide();
    virtual stage::Node* getContainer();
    virtual const stage::Node* getContainer() const;
    virtual void setActive(bool active);
    virtual void onClickedOutside();
    virtual void onDialogWillShow();
    virtual void onDialogDidShow();
    virtual void onDialogWillHide();
    virtual void onDialogDidHide();

    void addShowingTransition(stage::FiniteTimeAction* action);
    void addHidingTransition(stage::FiniteTimeAction* action);
    void addDialogWillShowCallback(Callback callback, int priority);
    void addDialogDidShowCallback(Callback callback, int priority);
    void addDialogWillHideCallback(Callback callback, int priority);
    void addDialogDidHideCallback(Callback callback, int priority);

    unsigned getDialogLevel() const { return level_; }
    void setDialogLevel(unsigned level) { level_ = level; }
    bool isActive() const { return active_; }
    stage::Node* getTransitionRunner() const { return runner_.get(); }
    const std::vector<stage::RefPtr<stage::FiniteTimeAction>>& getShowingTransitions() const {
        return showing_;
    }
    const std::vector<stage::RefPtr<stage::FiniteTimeAction>>& getHidingTransitions() const {
        return hiding_;
    }

private:
    void invoke(CallbackList& callbacks);

    unsigned level_ = TopLevel;
    bool active_ = false;
    stage::RefPtr<stage::Node> runner_;
    std::vector<stage::RefPtr<stage::FiniteTimeAction>> showing_;
    std::vector<stage::RefPtr<stage::FiniteTimeAction>> hiding_;
    CallbackList willShow_;
    CallbackList didShow_;
    CallbackList willHide_;
    CallbackList didHide_;
    DialogKeys keys_{*this};
};

}  // namespace gx::dialog
