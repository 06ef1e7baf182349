#pragma once

// The small behaviours of the effects that blows leave.

#include "common/prelude.h"

namespace game {

/// A splash that looks different each time, and returns to its pool by itself.
class Blood : public Behaviour {
protected:
    void OnEnable() override;
};

/// Marks the part of the effect "ExplosionGroundScorch" that a blast places.
class ExplosionScorch : public Component {};

/// Marks the part of the effect "GroundSlam" that a giant's blow places.
class GroundSlam : public Component {};

/// Marks an effect that rides on a projectile.
class ArrowEffect : public Component {};

/// The one source of the chips that blows knock off statues and barricades.
class StoneParticleSystem : public Behaviour {
public:
    static inline Ref<StoneParticleSystem> instance;

    /// Throws up one or two chips there, if the scene has the source.
    static void EmitAt(Vec3 position);

protected:
    void OnStart() override;

private:
    Ref<ParticleSystem> particleSystem;
};

}  // namespace game
