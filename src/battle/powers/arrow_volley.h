#pragma once

#include "battle/powers/spell.h"

namespace game {

/// Rains arrows on the whole field for as long as it lasts.
class ArrowVolley : public Spell {
public:
    static void Describe(Schema<ArrowVolley>& schema);

    float arrowSpawnChancePerFixedUpdate = 0.1f;
    /// The chance that an arrow burns.
    float arrowEffectChance = 0.33f;
    float damage = 10;

    bool AiShouldCast(const Team& side) const override;

protected:
    void OnStart() override;
    void OnStep() override;

private:
    void SpawnArrow();
};

}  // namespace game
