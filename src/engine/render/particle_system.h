#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

/// Emits short-lived sprites. It starts afresh whenever it is enabled.
class ParticleSystem : public Renderer {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Each particle takes one at random.
    std::vector<const Sprite*> sprites;
    Blend blend = Blend::NORMAL;
    /// Particles at the start, and for each second of `duration` (0: for ever).
    int burst = 0;
    float rate = 0;
    float duration = 0;
    /// Starts as if it had been running for a lifetime.
    bool prewarm = false;
    /// Ranges [least, most]: seconds, units a second, degrees of heading, the sprite's scale, degrees, degrees a
    /// second.
    Vec2 life{1}, speed{0}, heading{0, 360}, scale{1}, rotation{0}, spin{0};
    /// The box that particles are born in.
    Vec2 area{0};
    Vec2 gravity{0};
    float drag = 0;
    /// The factor on a particle's scale at the end of its life.
    float endScale = 1;
    Color startColor, endColor;
    /// The share of its life over which a particle fades in.
    float fadeIn = 0;
    bool alignToVelocity = false;
    /// Particles move with the object, instead of staying where they were born.
    bool local = false;
    bool unscaled = false;

    void Emit(int count);
    /// Starts the emission again.
    void Play();
    /// Ends the emission; living particles finish.
    void Stop() { isEmitting = false; }

    Box Bounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnAnimate() override;

private:
    struct Particle {
        const Sprite* sprite;
        Vec2 position, velocity;
        float age, life, scale, rotation, spin;
    };
    void Advance(float seconds);

    std::vector<Particle> particles;
    float elapsed = 0;
    float owed = 0;
    bool isEmitting = false;
    bool isStarting = false;
};

}  // namespace engine
