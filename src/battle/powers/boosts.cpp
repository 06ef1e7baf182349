/*
 * Starts three powers that act on miners, Zudireduves or Voridadas, and decides when a computer
 * side should cast them. OnStart runs Spell::OnStart first, then walks the team's units once and
 * marks those of the right kind, so a unit that joins later in the same cast gets no mark. The
 * increase values are not applied here: they stay as fields on the live spell. AiShouldCast works
 * from the side passed in, because the template it is asked of has no team of its own.
 */
#include "battle/powers/boosts.h"

#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "engine/content/schema.h"
#include "roster/units/voridada_ai.h"

namespace game {
namespace {

constexpr float CLOSE_TO_BATTLE = 10;

// The front unit need not be of the given kind, and only the distance along x counts. With the
// front unit at 12, a target at 21 is 9 away and passes, while one at 22 is 10 away and fails.
bool IsAboutToFightWith(const Team& side, UnitType kind) {
    if (side.stance != Team::Stance::ATTACK || side.NumberOfUnitsOfType(kind) == 0) return false;
    const Unit* front = side.mostForwardUnit;
    return front && front->ai->target && std::abs(front->ai->target->X() - front->X()) < CLOSE_TO_BATTLE;
}

// The low number 10 lets a roar take a busy source from a less important sound when no source is
// idle.
void Roar(const Unit& unit, float volume) {
    SoundManager::PlayRandomSound("Rage"_sound, unit.Position(),
                                  {.volume = volume, .onlyIfOnScreen = true, .priority = 10});
}

}  // namespace

ENGINE_REGISTER(MinerGoldRush);
ENGINE_REGISTER(ZudireduveRage);
ENGINE_REGISTER(VoridadaMadness);

void MinerGoldRush::Describe(Schema<MinerGoldRush>& schema) {
    schema.Extends<Spell>()
        .Field("miningSpeedIncrease", &MinerGoldRush::miningSpeedIncrease)
        .AtLeast(0)
        .Field("miningBagCapacityIncrease", &MinerGoldRush::miningBagCapacityIncrease)
        .AtLeast(0);
}

void MinerGoldRush::OnStart() {
    Spell::OnStart();
    SoundManager::PlayAtCamera("MinerGoldRush"_sound, {.volume = 0.7f, .group = SoundGroup::UI});
    for (Unit* unit : team->units) {
        if (unit->type == UnitType::MINER) Mark(*unit);
    }
}

bool MinerGoldRush::AiShouldCast(const Team& side) const {
    // No enemy has to be near, unlike for the other two powers.
    return side.stance != Team::Stance::GARRISON && side.NumberOfUnitsOfType(UnitType::MINER) > 0;
}

void ZudireduveRage::Describe(Schema<ZudireduveRage>& schema) {
    schema.Extends<Spell>()
        .Field("zudireduveDamageIncrease", &ZudireduveRage::zudireduveDamageIncrease)
        .Above(0)
        .Field("zudireduveAttackSpeedIncrease", &ZudireduveRage::zudireduveAttackSpeedIncrease)
        .Above(0);
}

void ZudireduveRage::OnStart() {
    Spell::OnStart();
    for (Unit* unit : team->units) {
        if (unit->type != UnitType::ZUDIREDUVE && unit->type != UnitType::ZUDIREDUVE_GENERAL) continue;
        Roar(*unit, 0.7f);
        Mark(*unit);
    }
}

bool ZudireduveRage::AiShouldCast(const Team& side) const {
    return IsAboutToFightWith(side, UnitType::ZUDIREDUVE);
}

void VoridadaMadness::Describe(Schema<VoridadaMadness>& schema) {
    schema.Extends<Spell>()
        .Field("voridadaDamageIncrease", &VoridadaMadness::voridadaDamageIncrease)
        .Above(0)
        .Field("voridadaAttackSpeedIncrease", &VoridadaMadness::voridadaAttackSpeedIncrease)
        .Above(0);
}

void VoridadaMadness::OnStart() {
    Spell::OnStart();
    SoundManager::PlayAtCamera("VoridadaMadness"_sound, {.group = SoundGroup::UI});
    for (Unit* unit : team->units) {
        if (unit->type != UnitType::VORIDADA) continue;
        Roar(*unit, 0.5f);
        Mark(*unit);
        // The cast is to a reference, so a unit of this kind with another AI throws std::bad_cast
        // instead of being passed over.
        dynamic_cast<VoridadaAi&>(*unit->ai).canThrowASpear = true;
    }
}

bool VoridadaMadness::AiShouldCast(const Team& side) const {
    return IsAboutToFightWith(side, UnitType::VORIDADA);
}

}  // namespace game
