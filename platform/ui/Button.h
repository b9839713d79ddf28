#pragma once
// A widget with a picture per state (normal, pressed, disabled) and an
// optional title. Without a disabled picture a disabled button shows its
// normal one in grey; with the press action it grows by the zoom scale
// while pressed.
#include <string>

#include "platform/render/Scale9Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Widget.h"

namespace stage {

class Button : public Widget {
public:
    static constexpr float ZoomActionDuration = 0.05f;
    static constexpr int ZoomActionTag = 1024;

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "",
                          TextureResType type = TextureResType::Local);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::Local);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
    // Loads from frames directly (what the scene-file loader hands over).
    void loadFrame(int state, SpriteFrame* frame);

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9Enabled_; }
    void setCapInsets(const Rect& insets);
    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    Label* getTitleRenderer() const { return title_.get(); }

    Scale9Sprite* getRendererNormal() const { return normal_.get(); }
    Scale9Sprite* getRendererClicked() const { return pressed_.get(); }
    Scale9Sprite* getRendererDisabled() const { return disabled_.get(); }
    bool isNormalLoaded() const { return normalLoaded_; }
    bool isPressedLoaded() const { return pressedLoaded_; }
    bool isDisabledLoaded() const { return disabledLoaded_; }

protected:
    // Makes the three renderers and adds them; subclasses choose their kind.
    virtual void initRenderer();
    // Where the renderers and the title live (the button itself here).
    virtual Node* rendererParent() { return this; }
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    void ensureTitle();
    void layoutRenderers();

    RefPtr<Scale9Sprite> normal_;
    RefPtr<Scale9Sprite> pressed_;
    RefPtr<Scale9Sprite> disabled_;
    RefPtr<Label> title_;
    bool normalLoaded_ = false;
    bool pressedLoaded_ = false;
    bool disabledLoaded_ = false;
    bool scale9Enabled_ = false;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace stage
