#pragma once
// The full-screen interstitial: the game's own offer of the day under a
// slowly turning golden glow. It stays until the player closes it.
#include "platform/plugin/ads/AdCard.h"

namespace veltro::plugin::ads {

class InterstitialCard : public AdCard {
public:
    static InterstitialCard* create();
    bool init() override;
};

}  // namespace veltro::plugin::ads
