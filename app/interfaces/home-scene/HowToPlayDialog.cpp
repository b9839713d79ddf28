/*
 * Builds the page the first time the dialog enters a scene. Loading the scene file binds pageArea_
 * and the back button by name; onEnter then turns the stored match rules into a Rules value, has
 * HowToPlayGuide pick the sections that hold under it, and hands them to buildPage. From there a
 * running depth, counted downwards from 0, passes through addSection and addExample, which place
 * their nodes at negative y and return the depth they reached. The final depth sets how far the
 * page scrolls.
 */
#include "app/interfaces/home-scene/HowToPlayDialog.h"

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "engine/core/Description.h"
#include "gx/data/Data.h"
#include "platform/core/base/Create.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ScrollView.h"

namespace lanterra {
namespace {

constexpr stage::Color4B TitleColour{255, 214, 90, 255};
constexpr stage::Color4B TextColour{250, 246, 232, 255};

// The key is set before the label is returned, so callers can read its content size at once to
// learn how far down the next node goes. A width of 0 sets no text area, as the captions use it.
MultilingualLabel* makeText(const std::string& key, const char* font, float size,
                            stage::Color4B colour, float width) {
    auto* label = MultilingualLabel::create();
    label->setFontName(font);
    label->setFontSize(size);
    label->setTextColor(colour);
    label->enableOutline({0, 0, 0, 200}, 1);
    label->setAnchorPoint({0, 1});
    if (width > 0)
        label->setTextAreaSize({width, 0});
    label->setKey(key);
    return label;
}

}  // namespace

HowToPlayDialog* HowToPlayDialog::create() {
    auto* dialog = stage::makeAutoreleased<HowToPlayDialog>();
    dialog->init();
    return dialog;
}

// The cast also gives null when the file's root is some other node. The dialog is registered as
// its own listener here, so one made through create() alone is not registered.
HowToPlayDialog* HowToPlayDialog::openNode() {
    auto* dialog = dynamic_cast<HowToPlayDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

bool HowToPlayDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    return true;
}

void HowToPlayDialog::onEnter() {
    Dialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("How to play dialog");
    // onEnter can run again for the same dialog; without this test a second page would be laid
    // over the first. The page therefore keeps the rules of its first showing. A stored code that
    // fromCode rejects falls back to default rules.
    if (page_ == nullptr)
        buildPage(
            HowToPlayGuide::load(engine::tarn::Rules::fromCode(gx::get<Data<DataKey::MatchRules>>())
                                     .value_or(engine::tarn::Rules{})));
}

bool HowToPlayDialog::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                                stage::Node* node) {
    return binding::assignMember(name, node, {LANTERRA_MEMBER(pageArea_)});
}

bool HowToPlayDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(HowToPlayDialog::onBackButtonPressed)});
}

void HowToPlayDialog::onBackButtonPressed() {
    dialogs::playClickSound();
    hide();
}

// The page fills the area the scene file keeps for it and scrolls when the
// sections are taller.
void HowToPlayDialog::buildPage(const std::vector<HowToPlayGuide::Section>& sections) {
    // Without the area page_ stays null and the section count 0, so the next onEnter tries again.
    if (pageArea_ == nullptr)
        return;
    const stage::Size area = pageArea_->getContentSize();
    page_ = stage::ScrollView::create();
    page_->setDirection(stage::ScrollView::Direction::Vertical);
    page_->setContentSize(area);
    pageArea_->addChild(page_);
    // Laid out downwards from 0, then lifted to the top of the inner space.
    auto* content = stage::Node::create();
    float depth = 0;
    // The content node starts one Gap in from the left, so two are taken off the width to leave
    // the same margin on the right.
    for (const HowToPlayGuide::Section& section : sections)
        depth = addSection(content, section, depth, area.width - 2 * Gap);
    sectionCount_ = sections.size();
    // Never less than the area, so a short guide still starts at the top: with an area 200 high, a
    // depth of 150 gives 200, while a depth of 500 gives 506.
    const float height = std::max(area.height, depth + Gap);
    page_->setInnerContainerSize({area.width, height});
    content->setPosition(Gap, height);
    page_->addChild(content);
    page_->jumpToTop();
}

// Returns the depth where the next section starts. From top 0, a title 16 high sits at -6 and
// brings top to 22; a text 40 high sits at -25 and brings it to 65; with no examples the result is
// 71.
float HowToPlayDialog::addSection(stage::Node* page, const HowToPlayGuide::Section& section,
                                  float top, float width) const {
    auto* title = makeText(section.title, TitleFont, TitleSize, TitleColour, width);
    title->setPosition(0, -top - Gap);
    page->addChild(title);
    top += Gap + title->getContentSize().height;
    auto* text = makeText(section.text, TextFont, TextSize, TextColour, width);
    text->setPosition(0, -top - Gap / 2);
    page->addChild(text);
    top += Gap / 2 + text->getContentSize().height;
    for (const HowToPlayGuide::Example& example : section.examples)
        top = addExample(page, example, top + Gap / 2);
    return top + Gap;
}

// The cards of a play side by side, each partly under the next, in the face
// style the player chose, and what the play is beside them.
float HowToPlayDialog::addExample(stage::Node* page, const HowToPlayGuide::Example& example,
                                  float top) const {
    const unsigned style = gx::get<Data<DataKey::CardFrontStyle>>();
    float x = 0;
    float height = 0;
    float width = 0;
    for (const auto card : engine::getCards<13>(example.cards)) {
        auto* sprite =
            stage::Sprite::createWithSpriteFrameName(CardSprite::getFaceFrameName(card, style));
        // A card without a frame is left out and x does not move, so the row closes up.
        if (sprite == nullptr)
            continue;
        sprite->setName(engine::getDescription(card));
        sprite->setScale(CardScale);
        sprite->setAnchorPoint({0, 1});
        sprite->setPosition(x, -top);
        page->addChild(sprite);
        width = sprite->getContentSize().width * CardScale;
        height = sprite->getContentSize().height * CardScale;
        x += width * CardOverlap;
    }
    // The last step covered just the visible part of the last card, so the rest of its width is
    // added before the gap. Three cards 40 wide stand at 0, 18 and 36; x is then 54, and 22 more
    // reaches the right edge at 76, which puts the caption at 82.
    x += width * (1 - CardOverlap) + Gap;
    auto* caption = makeText(example.caption, TextFont, TextSize, TextColour, 0);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(x, -top - height / 2);
    page->addChild(caption);
    return top + std::max(height, caption->getContentSize().height);
}

}  // namespace lanterra
