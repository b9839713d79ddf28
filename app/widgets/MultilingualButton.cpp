/*
 * Creates buttons with a localised title and, once a button is loaded from its scene file, fits
 * the title to the button's size.
 */
#include "app/widgets/MultilingualButton.h"

#include "platform/core/base/Create.h"

namespace lanterra {

MultilingualButton* MultilingualButton::create() {
    auto* button = stage::makeAutoreleased<MultilingualButton>();
    button->init();
    return button;
}

void MultilingualButton::onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) {
    MultilingualText::onNodeLoaded(node, loader);
    // The renderer may not exist yet; setting the current text again creates it, because the lines
    // below use it without a null test.
    if (getTitleRenderer() == nullptr) {
        setTitleText(getText());
    }
    stage::Label* title = getTitleRenderer();
    const stage::Size size = getContentSize();
    // A button 200 wide gives its title 180, which leaves a margin at the sides.
    title->setDimensions(size.width * 0.9f, size.height);
    title->setOverflow(stage::Label::Overflow::Shrink);
    title->setAlignment(stage::TextHAlignment::Center, stage::TextVAlignment::Center);
}

}  // namespace lanterra
