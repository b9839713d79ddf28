#pragma once
// A ButtonEx whose title is a localised text; a long translation shrinks to
// fit inside the button instead of spilling over it.
#include "app/widgets/MultilingualText.h"
#include "gx/ui/ButtonEx.h"

namespace lanterra {

class MultilingualButton : public gx::detail::ButtonEx, public MultilingualText {
public:
    static MultilingualButton* create();

    void setText(const std::string& text) override { setTitleText(text); }
    std::string getText() const override { return getTitleText(); }
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;

protected:
    const stage::Ref* self() const override { return this; }
};

}  // namespace lanterra
