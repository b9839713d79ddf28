#pragma once
// The frame every full-screen ad shares: a dark veil over the whole window
// that takes every touch (nothing under an ad can be pressed), a gold-edged
// panel in the middle with the "Ad" tag, and a close button on the panel's
// corner. The Back key closes it too. What the ad shows goes on the panel.
#include <functional>
#include <string>

#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventListenerKeyboard.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

namespace stage {
class Label;
class Sprite;
}  // namespace stage

namespace veltro::plugin::ads {

class AdCard : public stage::Widget {
public:
    using CloseCallback = std::function<void()>;

    void setCloseCallback(CloseCallback callback) { onClose_ = std::move(callback); }
    stage::Node* getPanel() const { return panel_.get(); }
    stage::Button* getCloseButton() const { return closeButton_.get(); }
    void onEnter() override;

    // A picture from the sprite sheets; an empty sprite when the sheets lack it.
    static stage::Sprite* picture(const std::string& frame);
    // A line of text in the ads' look, centred on its position.
    static stage::Label* text(const std::string& key, const std::string& font, float size,
                              const stage::Color4B& colour);

protected:
    bool initCard(const std::string& name, const stage::Size& panelSize);
    // Centre of the panel's area, in the panel's coordinates.
    stage::Vec2 panelCentre() const;

private:
    void close();

    stage::RefPtr<stage::Scale9Sprite> panel_;
    stage::RefPtr<stage::Button> closeButton_;
    stage::RefPtr<stage::EventListenerKeyboard> keys_;
    CloseCallback onClose_;
};

}  // namespace veltro::plugin::ads
