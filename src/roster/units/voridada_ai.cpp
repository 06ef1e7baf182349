/*
 * Adds a spear throw and a choosy block to the general behaviour. The throw is tried before the
 * base update, so it gets its chance before any ordinary attack.
 */
#include "roster/units/voridada_ai.h"

#include "roster/units/kind_rules.h"
#include "roster/units/voridada.h"

namespace game {

namespace {

/// Against these a slow walk behind the shield only gives them more time.
bool IsBetterRushed(const Unit& enemy) {
    return enemy.type == UnitType::ARCHER || enemy.type == UnitType::GIANT || enemy.type == UnitType::GIANT_BOSS;
}

}  // namespace

VoridadaAi::VoridadaAi(Voridada& driven) : Ai(driven), fighter(&driven) {}

void VoridadaAi::Update() {
    // ThrowSpear comes last because it acts as well as answers. If it refuses, the flag stays set
    // and the next update tries again.
    if (canThrowASpear && HasTargetToThrowAt() && fighter->ThrowSpear()) canThrowASpear = false;
    Ai::Update();
}

bool VoridadaAi::HasTargetToThrowAt() const {
    constexpr float NEAREST = 3, FARTHEST = 8, Y_WINDOW = 0.5f;
    if (!target || !IsAhead(*unit, *target)) return false;
    const float distance = std::abs(target->X() - unit->X());
    // A target 5 ahead and 0.4 to the side qualifies; one at 2.5 is too near.
    return distance > NEAREST && distance < FARTHEST && std::abs(target->Y() - unit->Y()) < Y_WINDOW;
}

void VoridadaAi::UpdateBlock() {
    // This applies only on the run: standing still, the fighter may block against these kinds too.
    if (unit->IsRunning() && (!target || IsBetterRushed(*target))) return;
    if (IsUnderThreat() && !NeedsToRunAway()) unit->Block();
}

}  // namespace game
