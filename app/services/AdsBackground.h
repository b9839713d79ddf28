#pragma once
// What fills the area the table leaves for the banner while no banner covers
// it: a background stretched over the whole area and a picture (the
// game's word) fitted inside two thirds of it, both centred, whatever size
// the scene file or the screen gives the area.
#include <string>

#include "platform/reader/ReaderCallbacks.h"
#include "platform/ui/Widget.h"

namespace stage {
class Sprite;
}

namespace lanterra {

class AdsBackground : public stage::Widget,
                      public stage::MemberVariableAssigner,
                      public stage::NodeLoaderListener {
public:
    // The text sprite fills at most 1 / TextShare of the area each way.
    static constexpr float TextShare = 1.5f;

    static AdsBackground* create();

    void setContentSize(const stage::Size& size) override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;

    stage::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    stage::Sprite* getTextSprite() const { return textSprite_; }

private:
    void fit();

    stage::Sprite* backgroundSprite_ = nullptr;
    stage::Sprite* textSprite_ = nullptr;
};

}  // namespace lanterra
