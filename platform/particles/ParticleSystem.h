#pragma once
// A particle emitter: particles are born at the emitter (within the
// position variance), fly with gravity, and change size, colour and spin
// linearly over their life; all of them go out in one batch. Particles live
// in the emitter's own space.
#include <string>
#include <vector>

#include "platform/core/scene/Node.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/render/SpriteFrame.h"

namespace stage {

class ParticleSystem : public Node {
public:
    static ParticleSystem* create();
    // Null, with a log line, when the file is missing, of another format, or its texture is
    // unknown.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, SpriteFrame* frame);

    bool initWithFile(const std::string& file);
    void initWithConfig(const ParticleConfig& config, SpriteFrame* frame);
    void resetSystem();
    void stopSystem() { active_ = false; }
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    const ParticleConfig& getConfig() const { return config_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float life, age = 0;
        float startSize, endSize;
        Color4F startColor, endColor;
        float startSpin, endSpin;
    };

    void emit();

    ParticleConfig config_;
    RefPtr<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    float elapsed_ = 0.0f;
    float pending_ = 0.0f;
    bool active_ = false;
    bool autoRemove_ = false;
};

}  // namespace stage
