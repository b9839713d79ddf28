#pragma once
// The rules explained: one scrolling page of the guide's sections, each a
// title, a text and its example plays drawn as cards with a caption. The
// texts follow the interface language; the cards follow the chosen face
// style.
//
// Opened by the home screen's and the table's menu:
//   if (auto* dialog = HowToPlayDialog::openNode())
//       dialog->show(gx::dialog::Dialog::TopLevel);
#include <string>
#include <vector>

#include "app/interfaces/home-scene/HowToPlayGuide.h"
#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class ScrollView;
class Widget;
}  // namespace stage

namespace lanterra {

class HowToPlayDialog : public gx::dialog::Dialog,
                        public gx::BackButtonListener<HowToPlayDialog>,
                        public stage::MemberVariableAssigner,
                        public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "home-scene/layers/HowToPlayDialog.json";
    static constexpr const char* TitleFont = "fonts/thirteen-sans-bold.ttf";
    static constexpr const char* TextFont = "fonts/thirteen-sans.ttf";
    static constexpr float TitleSize = 13;
    static constexpr float TextSize = 10;
    static constexpr float CardScale = 0.42f;
    // Of a card's width, the part of each card that the next one leaves seen.
    static constexpr float CardOverlap = 0.45f;
    static constexpr float Gap = 6;

    static HowToPlayDialog* create();
    // Null when the scene file is unusable.
    static HowToPlayDialog* openNode();

    bool init() override;
    void onEnter() override;
    void onBackButtonPressed() override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    stage::ScrollView* getPage() const { return page_; }
    std::size_t getSectionCount() const { return sectionCount_; }

private:
    void buildPage(const std::vector<HowToPlayGuide::Section>& sections);
    float addSection(stage::Node* page, const HowToPlayGuide::Section& section, float top,
                     float width) const;
    float addExample(stage::Node* page, const HowToPlayGuide::Example& example, float top) const;

    stage::Widget* pageArea_ = nullptr;
    stage::ScrollView* page_ = nullptr;
    std::size_t sectionCount_ = 0;
};

}  // namespace lanterra
