#pragma once
// A UI text that shows a localised text and follows the interface language.
#include "app/widgets/MultilingualText.h"
#include "platform/ui/Text.h"

namespace lanterra {

class MultilingualLabel : public stage::Text, public MultilingualText {
public:
    static MultilingualLabel* create();

    void setText(const std::string& text) override { setString(text); }
    std::string getText() const override { return getString(); }

protected:
    const stage::Ref* self() const override { return this; }
};

}  // namespace lanterra
