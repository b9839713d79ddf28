/*
 * Wraps one interval action in another that shares its target and duration but feeds it remapped
 * fractions of time. The named creators all end in create(), which returns an autoreleased object,
 * and clone() and reverse() use it too.
 */
#pragma once
// Runs an interval action along an easing curve. The named creators are the
// curves the screens use; the parameter is the rate of In/Out/InOut and the
// period of ElasticOut.
#include "platform/core/actions/ActionInterval.h"
#include "platform/core/actions/Tween.h"
#include "platform/core/base/RefPtr.h"

namespace stage {

class ActionEase : public ActionInterval {
public:
    // Curves that take no parameter, such as backIn() and sineOut(), leave it at 0.
    static ActionEase* create(ActionInterval* action, Easing easing, float parameter = 0.0f);
    static ActionEase* easeIn(ActionInterval* action, float rate) {
        return create(action, Easing::In, rate);
    }
    static ActionEase* easeOut(ActionInterval* action, float rate) {
        return create(action, Easing::Out, rate);
    }
    static ActionEase* easeInOut(ActionInterval* action, float rate) {
        return create(action, Easing::InOut, rate);
    }
    static ActionEase* backIn(ActionInterval* action) { return create(action, Easing::BackIn); }
    static ActionEase* backOut(ActionInterval* action) { return create(action, Easing::BackOut); }
    static ActionEase* elasticOut(ActionInterval* action, float period = 0.3f) {
        return create(action, Easing::ElasticOut, period);
    }
    static ActionEase* sineOut(ActionInterval* action) { return create(action, Easing::SineOut); }

    ActionEase(ActionInterval* action, Easing easing, float parameter);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The inner action is cloned as well, because it holds a target of its own that two wrappers
    // could not share.
    ActionEase* clone() const override { return create(inner_->clone(), easing_, parameter_); }
    ActionEase* reverse() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    // Keeps the inner action alive for as long as the wrapper, since its creator may hold no
    // reference.
    RefPtr<ActionInterval> inner_;
    Easing easing_;
    float parameter_;
};

}  // namespace stage
