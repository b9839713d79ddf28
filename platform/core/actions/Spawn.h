#pragma once
// Runs two actions together; the shorter one is padded with a delay so both
// share one duration. Longer lists nest pairs.
#include <vector>

#include "platform/core/actions/ActionInterval.h"
#include "platform/core/base/RefPtr.h"

namespace stage {

class Spawn : public ActionInterval {
public:
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }

    Spawn(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

protected:
    void setActions(FiniteTimeAction* first, FiniteTimeAction* second);

    RefPtr<FiniteTimeAction> one_;
    RefPtr<FiniteTimeAction> two_;
};

}  // namespace stage
