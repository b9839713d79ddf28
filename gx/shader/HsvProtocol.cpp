/*
 * Keeps one cached matrix per colour adjustment and remultiplies them only after a value has
 * really changed. Each setter raises its own flag plus the shared product flag, and updateMatrix
 * clears them, so it has to run before getHsvMatrix is read.
 */
#include "gx/shader/HsvProtocol.h"

#include "gx/shader/ColorMatrix.h"

namespace gx {
namespace {

// Setting the value already held leaves both flags alone, so repeating a setter costs no rebuild.
void change(float& field, float value, bool& dirty, bool& combined) {
    if (field != value) {
        field = value;
        dirty = true;
        combined = true;
    }
}

}  // namespace

void HsvProtocol::setHue(float hue) {
    change(hue_, hue, hueDirty_, hsvDirty_);
}
void HsvProtocol::setSaturation(float s) {
    change(saturation_, s, saturationDirty_, hsvDirty_);
}
void HsvProtocol::setBrightness(float b) {
    change(brightness_, b, brightnessDirty_, hsvDirty_);
}
void HsvProtocol::setContrast(float c) {
    change(contrast_, c, contrastDirty_, hsvDirty_);
}

void HsvProtocol::updateMatrix() {
    if (hueDirty_) {
        hueMatrix_ = createHueMatrix(hue_);
        hueDirty_ = false;
    }
    if (saturationDirty_) {
        saturationMatrix_ = createSaturationMatrix(saturation_);
        saturationDirty_ = false;
    }
    if (brightnessDirty_) {
        brightnessMatrix_ = createBrightnessMatrix(brightness_);
        brightnessDirty_ = false;
    }
    if (contrastDirty_) {
        contrastMatrix_ = createContrastMatrix(contrast_);
        contrastDirty_ = false;
    }
    // Comes last because the product reads the four matrices refreshed above.
    if (hsvDirty_) {
        hsvMatrix_ = contrastMatrix_ * brightnessMatrix_ * saturationMatrix_ * hueMatrix_;
        hsvDirty_ = false;
    }
}

}  // namespace gx
