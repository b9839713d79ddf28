#pragma once
// An emitter's description, as a particle file ("thirteen-particles-1", see
// resources/particles/README.md) gives it; missing keys keep these defaults.
#include <string>

#include "platform/core/base/Color.h"
#include "platform/core/base/Vec2.h"
#include "platform/files/PlistValue.h"

namespace stage {

struct ParticleConfig {
    static constexpr const char* Format = "thirteen-particles-1";

    std::string texture;
    bool additive = false;
    int maxParticles = 50;
    float duration = -1.0f;      // seconds; -1 = forever
    float emissionRate = -1.0f;  // per second; -1 = maxParticles / life
    float life = 1.0f, lifeVariance = 0.0f;
    float angle = 90.0f, angleVariance = 0.0f;
    float speed = 0.0f, speedVariance = 0.0f;
    Vec2 gravity;
    Vec2 positionVariance;
    float startSize = 16.0f, startSizeVariance = 0.0f;
    float endSize = -1.0f, endSizeVariance = 0.0f;
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    float startSpin = 0.0f, startSpinVariance = 0.0f;
    float endSpin = -1.0f, endSpinVariance = 0.0f;

    // False, with the reason, for a file of another format or without a texture.
    static bool fromDictionary(const PlistValue::Dictionary& dict, ParticleConfig& out,
                               std::string& why);
};

}  // namespace stage
