/*
 * Turns a star total into a VIP rank and a rank into its name, colour and icon file. One table
 * drives it: getVipInfo searches its thresholds, and the name and colour lookups index it by rank
 * after a range check. showVipName combines those lookups to dress a label.
 */
#include "app/common/dialogs/GameUtils.h"

#include <array>

#include "app/common/LanguageSwitcher.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

// firstStar is the star total at which the rank begins. Rows must start at 0 and ascend, because
// getVipInfo walks them in order and the row number is the rank.
struct VipRank {
    int firstStar;
    const char* english;
    const char* vietnamese;
    stage::Color3B colour;
};

constexpr std::array<VipRank, GameUtils::RankCount> VipRanks = {{
    {0, "BRONZE", "ĐỒNG", {255, 157, 0}},
    {3, "SILVER", "BẠC", {213, 217, 217}},
    {7, "GOLD", "VÀNG", {255, 248, 0}},
    {12, "AMETHYST", "THẠCH ANH TÍM", {255, 120, 219}},
    {17, "EMERALD", "NGỌC LỤC BẢO", {0, 255, 143}},
    {22, "RUBY", "HỒNG NGỌC", {241, 47, 88}},
    {27, "SAPPHIRE", "NGỌC BÍCH", {210, 210, 255}},
    {32, "DIAMOND", "KIM CƯƠNG", {238, 255, 255}},
    {37, "PLATINUM", "BẠCH KIM", {255, 242, 190}},
    {42, "TITANIUM", "TITAN", {20, 20, 20}},
}};

constexpr int FirstPlaceStars = 2;

// Below this share of full brightness a name needs a light ring to read on navy.
constexpr float DarkNameBrightness = 0.3f;
constexpr stage::Color4B LightRing{225, 232, 240, 230};
constexpr stage::Color4B DarkRing{0, 0, 0, 200};
constexpr int RingSize = 1;
constexpr int PlaceCount = 4;

bool isRank(int rank) {
    return rank >= 0 && rank < GameUtils::RankCount;
}

}  // namespace

std::pair<int, int> GameUtils::getVipInfo(int stars) {
    // Totals of 42 and more leave here, which also guarantees that the loop below stops before it
    // reads past the last row.
    if (stars < 0 || stars >= VipRanks[MaxRank].firstStar)
        return {MaxRank, 0};
    int rank = 0;
    // With 9 stars the loop passes 3 and 7 and stops at 12, giving rank 2 with 9 - 7 = 2 stars in
    // it.
    while (stars >= VipRanks[rank + 1].firstStar)
        ++rank;
    return {rank, stars - VipRanks[rank].firstStar};
}

std::string GameUtils::getNameVipText(int rank) {
    return getNameVipText(rank, LanguageSwitcher::getInstance().getCurrentLanguage());
}

std::string GameUtils::getNameVipText(int rank, Language language) {
    if (!isRank(rank))
        return {};
    // Any language other than English gets the Vietnamese name.
    return language == Language::English ? VipRanks[rank].english : VipRanks[rank].vietnamese;
}

stage::Color3B GameUtils::getColorVipText(int rank) {
    return isRank(rank) ? VipRanks[rank].colour : stage::Color3B{255, 255, 255};
}

void GameUtils::showVipName(stage::Text* label, int rank, float maxWidth) {
    if (label == nullptr)
        return;
    // The label may still carry the scale of an earlier, longer name.
    label->setScale(1.0f);
    label->setString(getNameVipText(rank));
    const stage::Color3B colour = getColorVipText(rank);
    label->setTextColor({colour.r, colour.g, colour.b, 255});
    // Green counts most and blue least, as the eye sees them. TITANIUM (20, 20, 20) comes to about
    // 0.08 and gets the light ring; RUBY comes to about 0.36 and gets the dark one.
    const float brightness = (0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b) / 255;
    label->enableOutline(brightness < DarkNameBrightness ? LightRing : DarkRing, RingSize);
    // Measured after the text is set, since the width depends on it. A width of 208 with a limit
    // of 104 gives a scale of 0.5.
    const float width = label->getContentSize().width;
    if (maxWidth > 0 && width > maxWidth)
        label->setScale(maxWidth / width);
}

std::string GameUtils::getVipIconFrame(int rank) {
    return "vip" + std::to_string(rank) + ".png";
}

int GameUtils::getStarsFromRank(int place) {
    return place >= 0 && place < PlaceCount ? FirstPlaceStars - place : 0;
}

}  // namespace lanterra
