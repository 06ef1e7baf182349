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

    /// Moves there and throws up one or two chips.
    void EmitAt(Vec3 position);

protected:
    void OnStart() override;

private:
    Ref<ParticleSystem> particleSystem;
};

}  // namespace game
