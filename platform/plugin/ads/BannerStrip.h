#pragma once
// A banner of the desktop ads: a felt strip with a gold edge, the chip, the
// game's own line and the "Ad" tag, filling the size the network asked for.
#include "platform/ui/Widget.h"

namespace veltro::plugin::ads {

class BannerStrip : public stage::Widget {
public:
    static BannerStrip* create(const stage::Size& size);
    bool initWithSize(const stage::Size& size);
};

}  // namespace veltro::plugin::ads
