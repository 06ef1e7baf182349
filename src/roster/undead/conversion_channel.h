#pragma once

#include "common/prelude.h"

namespace game {

class Unit;

/// The wraith that a converting undead sends out. It floats to its target, clings to the head, and for a while drives
/// that unit towards the far end of the field.
class ConversionChannel : public Behaviour {
public:
    static void Describe(Schema<ConversionChannel>& schema);
    void Check(Problems& problems) const override;

    Ref<Unit> caster, target;
    /// It has reached the target.
    bool hasStartedReaping = false;
    /// Its speed on the way, in units a second.
    float repeatMoveRate = 1;
    float convertTimeLimit = 5;
    Vec3 startChannelPosition{0};
    float timeConverted = 0;
    /// Seconds since it was sent.
    float t = 0;
    float lastDistanceToTarget = std::numeric_limits<float>::max();

    void ChannelStart(Unit& newCaster, Unit& newTarget);
    /// Releases the target, and returns to the pool.
    void ChannelFinish();
    bool IsChanneling() const { return GetObject().IsActive(); }
    /// The target's middle on the way there, and the top of its head from then on.
    Vec3 TargetPosition() const;

protected:
    void OnFrame() override;

private:
    void StartReaping();
};

}  // namespace game
