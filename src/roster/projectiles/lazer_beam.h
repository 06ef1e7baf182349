#pragma once

#include "common/prelude.h"

namespace game {

class Team;
class Unit;

/// The statue turret's shot: two beams that sweep across a unit, which burns for twice as long as they show.
class LazerBeam : public Behaviour {
public:
    static void Describe(Schema<LazerBeam>& schema);
    void Check(Problems& problems) const override;

    float lazerLifeTime = 1.5f;
    /// Seconds between two ticks of damage.
    float damageFrequency = 0.1f;
    Ref<LineRenderer> lazerRenderer, lazerRenderer2;
    Ref<ParticleSystem> groundSmoke;

    /// Fires from the statue of `side`.
    void Init(Unit* unit, float rate, Team& side);

protected:
    void OnStep() override;
    void OnFrame() override;

private:
    void ShowBeams(bool areShown);

    float lastDamageTime = 0;
    Ref<Unit> target;
    float damagePerSecond = 0;
    Vec3 lazerOrigin{0}, lazerOrigin2{0};
    /// The beams' end sweeps from the first to the second.
    Vec3 lazerEndpointA{0}, lazerEndpointB{0};
    /// Seconds since the shot.
    float t = 0;
    bool endSoundPlayed = false;
    Ref<Team> team;
};

}  // namespace game
