/*
 * Turns a particle file's dictionary into a ParticleConfig. A wrong format or a missing texture is
 * an error with a reason; any other missing or unreadable setting quietly takes its default. The
 * result is built in a local and copied at the end, so a failure leaves `out` untouched.
 */
#include "platform/particles/ParticleConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace stage {
namespace {

// A value that is no finite float (1e300, NaN) is no setting: the default stands.
float real(const PlistValue::Dictionary& d, const char* key, float fallback) {
    auto it = d.find(key);
    if (it == d.end()) {
        return fallback;
    }
    const double value = it->second.asReal();
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()
               ? static_cast<float>(value)
               : fallback;
}

// All four numbers must be read. "{1, 0.5, 0}" gives three and has already overwritten part of
// `c`, which is why the untouched fallback is returned instead.
Color4F colour(const PlistValue::Dictionary& d, const char* key, Color4F fallback) {
    auto it = d.find(key);
    Color4F c = fallback;
    if (it != d.end() && std::sscanf(it->second.asString().c_str(), " {%f ,%f ,%f ,%f }", &c.r,
                                     &c.g, &c.b, &c.a) == 4) {
        return c;
    }
    return fallback;
}

}  // namespace

bool ParticleConfig::fromDictionary(const PlistValue::Dictionary& d, ParticleConfig& out,
                                    std::string& why) {
    auto format = d.find("format");
    if (format == d.end() || format->second.asString() != Format) {
        why = std::string("not a particle file of format ") + Format;
        return false;
    }
    auto texture = d.find("texture");
    if (texture == d.end() || texture->second.asString().empty()) {
        why = "no texture named";
        return false;
    }
    ParticleConfig c;
    c.texture = texture->second.asString();
    auto blend = d.find("blend");
    // Any other word, or none, means normal blending.
    c.additive = blend != d.end() && blend->second.asString() == "additive";
    // Clamped as a float: the file's 1e30 must not reach the integer conversion.
    c.maxParticles = static_cast<int>(std::clamp(real(d, "maxParticles", 50), 1.0f, 10000.0f));
    c.duration = real(d, "duration", -1);
    // The floor keeps the division for the default emission rate away from zero.
    c.life = std::max(0.01f, real(d, "life", 1));
    c.lifeVariance = real(d, "lifeVariance", 0);
    // Must follow maxParticles and life. With 50 particles living 2 seconds the default is 25 a
    // second, just enough to keep the pool full.
    c.emissionRate = real(d, "emissionRate", c.maxParticles / c.life);
    c.angle = real(d, "angle", 90);
    c.angleVariance = real(d, "angleVariance", 0);
    c.speed = real(d, "speed", 0);
    c.speedVariance = real(d, "speedVariance", 0);
    c.gravity = {real(d, "gravityX", 0), real(d, "gravityY", 0)};
    c.positionVariance = {real(d, "positionVarianceX", 0), real(d, "positionVarianceY", 0)};
    c.startSize = real(d, "startSize", 16);
    c.startSizeVariance = real(d, "startSizeVariance", 0);
    // A negative end size means that each particle keeps its own start size.
    c.endSize = real(d, "endSize", -1);
    c.endSizeVariance = real(d, "endSizeVariance", 0);
    c.startColor = colour(d, "startColor", {1, 1, 1, 1});
    c.startColorVariance = colour(d, "startColorVariance", {0, 0, 0, 0});
    c.endColor = colour(d, "endColor", {1, 1, 1, 0});
    c.endColorVariance = colour(d, "endColorVariance", {0, 0, 0, 0});
    c.startSpin = real(d, "startSpin", 0);
    c.startSpinVariance = real(d, "startSpinVariance", 0);
    // Negative works as for endSize, so a file cannot ask for a negative end spin.
    c.endSpin = real(d, "endSpin", -1);
    c.endSpinVariance = real(d, "endSpinVariance", 0);
    out = c;
    return true;
}

}  // namespace stage
