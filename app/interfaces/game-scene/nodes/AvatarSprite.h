#pragma once
// The avatar block of a seat: the picture (a button: pressing it makes the
// seat angry), the seat's name, the border shown while it is the seat's
// turn, and the seat's money in a box that fits the amount. Its parts name
// it as their member target ("memberTarget": "parent" in the seat's file).
#include "platform/core/scene/Node.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Button;
class Scale9Sprite;
class Text;
class Widget;
}  // namespace stage

namespace lanterra {

class MultilingualLabel;
class PlayerProfile;

class AvatarSprite : public stage::Node,
                     public stage::MemberVariableAssigner,
                     public stage::NodeLoaderListener {
public:
    static constexpr const char* HasMoneyProperty = "has_money";

    static AvatarSprite* create();

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onAssignCCBCustomProperty(stage::Ref* target, const std::string& name,
                                   const stage::PropertyData& value) override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;

    void setProfile(const PlayerProfile& profile);
    void setMoney(long long money);
    void showBorder() const;
    void hideBorder() const;
    bool isBorderShown() const;
    void onAvatarButtonPressed();

    bool hasMoney() const { return hasMoney_; }
    stage::Text* getMoneyLabel() const { return moneyLabel_; }
    MultilingualLabel* getNameLabel() const { return nameLabel_; }
    stage::Node* getEmotionNode() const { return emotionNode_; }

private:
    stage::Button* avatarSprite_ = nullptr;
    MultilingualLabel* nameLabel_ = nullptr;
    stage::Scale9Sprite* borderSprite_ = nullptr;
    stage::Text* moneyLabel_ = nullptr;
    stage::Widget* moneyLayer_ = nullptr;
    stage::Node* emotionNode_ = nullptr;
    bool hasMoney_ = false;
};

}  // namespace lanterra
