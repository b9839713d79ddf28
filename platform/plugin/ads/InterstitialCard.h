#pragma once
// The full-screen interstitial: the game's own offer of the day, the four
// twos fanned out over a slowly turning golden glow. It stays until the player closes it.
#include "platform/plugin/ads/AdCard.h"

namespace veltro::plugin::ads {

class InterstitialCard : public AdCard {
public:
    static InterstitialCard* create();
    bool init() override;

private:
    void addFan(const stage::Vec2& foot);
};

}  // namespace veltro::plugin::ads
