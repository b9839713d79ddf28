#pragma once
// Colour adjustment state mixed into a sprite: hue (degrees), saturation,
// brightness and contrast, a matrix for each, and their product. Setters
// only mark what changed; updateMatrix rebuilds what is dirty.
#include "platform/core/base/Mat4.h"

namespace gx {

class HsvProtocol {
public:
    virtual ~HsvProtocol() = default;

    void setHue(float hue);
    void setSaturation(float saturation);
    void setBrightness(float brightness);
    void setContrast(float contrast);
    float getHue() const { return hue_; }
    float getSaturation() const { return saturation_; }
    float getBrightness() const { return brightness_; }
    float getContrast() const { return contrast_; }
    // Hue applies first: contrast × brightness × saturation × hue.
    void updateMatrix();
    const stage::Mat4& getHsvMatrix() const { return hsvMatrix_; }
    bool isDirty() const { return hsvDirty_; }

private:
    float hue_ = 0.0f;
    float saturation_ = 1.0f;
    float brightness_ = 0.0f;
    float contrast_ = 1.0f;
    stage::Mat4 hueMatrix_;
    stage::Mat4 saturationMatrix_;
    stage::Mat4 brightnessMatrix_;
    stage::Mat4 contrastMatrix_;
    stage::Mat4 hsvMatrix_;
    bool hsvDirty_ = true;
    bool hueDirty_ = true;
    bool saturationDirty_ = true;
    bool brightnessDirty_ = true;
    bool contrastDirty_ = true;
};

}  // namespace gx
