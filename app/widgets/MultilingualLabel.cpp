/*
 * Creates autoreleased labels, so a caller that keeps one has to retain it or add it to a parent.
 */
#include "app/widgets/MultilingualLabel.h"

#include "platform/core/base/Create.h"

namespace lanterra {

MultilingualLabel* MultilingualLabel::create() {
    auto* label = stage::makeAutoreleased<MultilingualLabel>();
    label->init();
    return label;
}

}  // namespace lanterra
