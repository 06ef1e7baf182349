/*
 * Brings units to the field as soon as a power starts. Each subclass only hands Summons a sound
 * name and a list of kinds; the shared OnStart plays the sound, then builds and marks one unit for
 * each entry. To add another summoning power, write a constructor with its list, a Describe that
 * extends Summons, and a registration.
 */
#include "battle/powers/summons.h"

#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "engine/content/schema.h"

namespace game {

using enum UnitType;

ENGINE_REGISTER(SpawnRidud);
ENGINE_REGISTER(SummonGoldenVoridada);
ENGINE_REGISTER(SummonElite);
ENGINE_REGISTER(SummonGiant);

SpawnRidud::SpawnRidud() : Summons("", NeededKinds<RIDUD>()) {}

SummonGoldenVoridada::SummonGoldenVoridada() : Summons("GoldenVoridada"_sound, NeededKinds<VORIDADA_GOLD>()) {}

// Repeats in the list are the head count: eight entries make eight units.
SummonElite::SummonElite()
    : Summons("SummonElite"_sound, NeededKinds<VORIDADA_ELITE, VORIDADA_ELITE, VORIDADA_ELITE, VORIDADA_ELITE,
                                               ARCHER_ELITE, ARCHER_ELITE, ARCHER_ELITE, ARCHER_ELITE>()) {}

SummonGiant::SummonGiant() : Summons("", NeededKinds<GIANT_LEADER>()) {}

void Summons::OnStart() {
    Spell::OnStart();
    SoundManager::PlayAtCamera(sound, {.group = SoundGroup::UI});
    for (const UnitType kind : kinds) Mark(team->BuildUnit(kind, true));
}

// Adds no fields, since the sound and the kinds come from the constructors and are not set by a
// template.
void Summons::Describe(Schema<Summons>& schema) {
    schema.Extends<Spell>();
}

void SpawnRidud::Describe(Schema<SpawnRidud>& schema) {
    schema.Extends<Summons>();
}

void SummonGoldenVoridada::Describe(Schema<SummonGoldenVoridada>& schema) {
    schema.Extends<Summons>();
}

void SummonElite::Describe(Schema<SummonElite>& schema) {
    schema.Extends<Summons>();
}

void SummonGiant::Describe(Schema<SummonGiant>& schema) {
    schema.Extends<Summons>();
}

}  // namespace game
