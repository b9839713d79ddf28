#pragma once
// Runs two actions one after the other; longer chains nest pairs. The
// split point is the first action's share of the total duration.
#include <vector>

#include "platform/core/actions/ActionInterval.h"
#include "platform/core/base/RefPtr.h"

namespace stage {

class Sequence : public ActionInterval {
public:
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }

    Sequence(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

protected:
    void setActions(FiniteTimeAction* first, FiniteTimeAction* second);

    RefPtr<FiniteTimeAction> actions_[2];
    float split_ = 0.0f;
    int last_ = -1;
};

}  // namespace stage
