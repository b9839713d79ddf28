/*
 * Simulates and draws the particles of one emitter. Setting a config empties the pool and starts
 * emission; each update then gives birth to particles, moves them and drops the dead, and draw
 * blends each one's start and end values by its age. Stopping ends only the births, so the emitter
 * is finished once it is inactive and its pool is empty.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/base/Random.h"
#include "platform/core/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/QuadMaker.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"

namespace stage {
namespace {

// Maps a random number from 0 to 1 onto value - variance to value + variance: 90 with variance 10
// and a draw of 0.75 gives 95.
float vary(float value, float variance) {
    return value + variance * (Random::unit() * 2.0f - 1.0f);
}

// Each channel varies on its own and is clamped, as the variance can push it out of 0 to 1.
Color4F vary(const Color4F& c, const Color4F& v) {
    return {std::clamp(vary(c.r, v.r), 0.0f, 1.0f), std::clamp(vary(c.g, v.g), 0.0f, 1.0f),
            std::clamp(vary(c.b, v.b), 0.0f, 1.0f), std::clamp(vary(c.a, v.a), 0.0f, 1.0f)};
}

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

ParticleSystem* ParticleSystem::create() {
    return makeAutoreleased<ParticleSystem>();
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    ParticleSystem* system = create();
    // The failed system is autoreleased, so nothing has to be deleted here.
    return system->initWithFile(file) ? system : nullptr;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, SpriteFrame* frame) {
    ParticleSystem* system = create();
    system->initWithConfig(config, frame);
    return system;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    std::string why;
    ParticleConfig config;
    const auto dict = FileUtils::getInstance().getValueMapFromFile(file, &why);
    if (dict.empty() || !ParticleConfig::fromDictionary(dict, config, why)) {
        Log::printf(LogLevel::Warning, "stage", "particles %s: %s", file.c_str(), why.c_str());
        return false;
    }
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(config.texture);
    if (frame == nullptr) {
        Log::printf(LogLevel::Warning, "stage", "particles %s: no sprite frame %s", file.c_str(),
                    config.texture.c_str());
        return false;
    }
    initWithConfig(config, frame);
    return true;
}

void ParticleSystem::initWithConfig(const ParticleConfig& config, SpriteFrame* frame) {
    config_ = config;
    frame_ = frame;
    particles_.clear();
    // update never lets the pool grow past maxParticles, so this one allocation is enough.
    particles_.reserve(static_cast<std::size_t>(config.maxParticles));
    resetSystem();
}

// Restarts the clock and the births; particles already in flight stay.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0f;
    pending_ = 0.0f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Draws all of a particle's random values at birth, so its later path depends on time and gravity
// alone. An angle of 90 and a speed of 100 give a velocity of (0, 100).
void ParticleSystem::emit() {
    const float radians =
        vary(config_.angle, config_.angleVariance) * std::numbers::pi_v<float> / 180.0f;
    const float speed = vary(config_.speed, config_.speedVariance);
    Particle p;
    p.position = {vary(0, config_.positionVariance.x), vary(0, config_.positionVariance.y)};
    p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
    // Keeps draw from dividing the age by zero.
    p.life = std::max(0.01f, vary(config_.life, config_.lifeVariance));
    p.startSize = std::max(0.0f, vary(config_.startSize, config_.startSizeVariance));
    // Takes the varied start size rather than the configured one, so the size stays constant over
    // the life.
    p.endSize = config_.endSize < 0
                    ? p.startSize
                    : std::max(0.0f, vary(config_.endSize, config_.endSizeVariance));
    p.startColor = vary(config_.startColor, config_.startColorVariance);
    p.endColor = vary(config_.endColor, config_.endColorVariance);
    p.startSpin = vary(config_.startSpin, config_.startSpinVariance);
    p.endSpin = config_.endSpin < 0 ? p.startSpin : vary(config_.endSpin, config_.endSpinVariance);
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // A burst marks a moment and is drawn at the full rate; an endless
    // emitter is a decoration, drawn at the rate of the screen at rest.
    if (config_.duration >= 0 && (active_ || !particles_.empty())) {
        Director::getInstance().requestDraw();
    }
    if (active_) {
        elapsed_ += dt;
        // Carries fractions of a particle over to the next frame: at 50 a second and steps of
        // 0.016 s, the first adds 0.8 and emits none, the second reaches 1.6, emits one and leaves
        // 0.6.
        pending_ += config_.emissionRate * dt;
        while (pending_ >= 1.0f &&
               particles_.size() < static_cast<std::size_t>(config_.maxParticles)) {
            emit();
            pending_ -= 1.0f;
        }
        // A full pool waits; it does not save up a burst for later.
        pending_ = std::min(pending_, 1.0f);
        // Tested after the births, so even a duration of 0 gets one update's worth of particles.
        if (config_.duration >= 0 && elapsed_ >= config_.duration) {
            active_ = false;
        }
    }
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts on this step's move. Particles
        // born in this update take the full step too.
        p.velocity += config_.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!active_ && particles_.empty() && autoRemove_) {
        // The parent may hold the last reference; this one keeps the object alive until the
        // function returns.
        RefPtr<Node> keep(this);
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!frame_ || particles_.empty()) {
        return;
    }
    const Size original = frame_->getOriginalSize();
    // A particle's size is its width, and the height follows the frame: a 32 by 16 frame at size
    // 10 is drawn 10 by 5. A frame without width counts as square.
    const float aspect = original.width > 0 ? original.height / original.width : 1.0f;
    const Rect region{{}, frame_->getRectInPixels().size};
    const float opacity = getDisplayedOpacity() / 255.0f;
    std::vector<Quad> quads;
    quads.reserve(particles_.size());
    for (const Particle& p : particles_) {
        const float t = std::min(1.0f, p.age / p.life);
        const float size = p.startSize + (p.endSize - p.startSize) * t;
        const float spin =
            (p.startSpin + (p.endSpin - p.startSpin) * t) * std::numbers::pi_v<float> / 180.0f;
        // The node's opacity joins the particle's alpha here, and the colour channels are then
        // multiplied by the result. Red 1 at alpha 0.5 becomes 128, with an alpha byte of 128 as
        // well.
        const float a = (p.startColor.a + (p.endColor.a - p.startColor.a) * t) * opacity;
        auto channel = [&](float from, float to) { return byte((from + (to - from) * t) * a); };
        // An additive quad carries alpha 0; its fade is already in the colour channels.
        const Color4B color{
            channel(p.startColor.r, p.endColor.r), channel(p.startColor.g, p.endColor.g),
            channel(p.startColor.b, p.endColor.b), config_.additive ? std::uint8_t{0} : byte(a)};
        // Clockwise spin about the particle's centre.
        const float c = std::cos(-spin), s = std::sin(-spin);
        const AffineTransform local{c, s, -s, c, p.position.x, p.position.y};
        const float w = size, h = size * aspect;
        // The rectangle is centred on the origin, so `local` turns it about its middle before
        // moving it to the particle's position in the emitter's space.
        quads.push_back(
            QuadMaker::make(*frame_, region, Rect{-w / 2, -h / 2, w, h}, transform * local, color));
    }
    // All quads share the frame's texture, so one call takes them all.
    renderer.addQuads(
        quads.data(), static_cast<int>(quads.size()), frame_->getTexture(), nullptr,
        config_.additive ? Renderer::Blend::Additive : Renderer::Blend::Premultiplied);
}

}  // namespace stage
