/*
 * Runs a power's life from cast to removal. Cast copies the item's template, and Init ties the
 * copy to its team and lists it in the team's spells under its item. OnFrame destroys the object
 * once the cooldown has run out, and OnDestroy then clears the listing. A subclass that overrides
 * one of these steps has to call the base version, or the spell loses its timing or its clean-up.
 */
#include "battle/powers/spell.h"

#include "battle/asset_cache.h"
#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "engine/content/schema.h"
#include "match/game.h"

namespace game {
namespace {

using Item = ShopData::Item;

// Two templates for one item fail just as a missing one does, and BASIC_LOOT_BOX must have none.
void CheckEveryPowerHasATemplate(Problems& problems) {
    const std::vector<Object*> templates = Templates::InFolder("Spells");
    for (const Item item : EnumValues<Item>()) {
        const auto count = std::ranges::count_if(templates, [item](const Object* prefab) {
            const auto* spell = prefab->GetComponent<Spell>();
            return spell && spell->item == item;
        });
        const int expected = item == Item::BASIC_LOOT_BOX ? 0 : 1;
        problems.Require(count == expected,
                         fmt::format("templates/Spells: {} has {} templates", EnumName(item), count));
    }
}

[[maybe_unused]] const bool isChecked = Problems::AddCheck(CheckEveryPowerHasATemplate);

}  // namespace

ENGINE_REGISTER(Spell);

void Spell::Describe(Schema<Spell>& schema) {
    schema.Field("cooldown", &Spell::cooldown).Field("item", &Spell::item).Field("markEffect", &Spell::markEffect);
}

void Spell::Check(Problems& problems) const {
    // GetCooldownRatioRemaining divides by this value.
    problems.Require(cooldown > 0, "cooldown must be above 0");
    problems.Require(markEffect.empty() || Templates::Find("Effects/" + markEffect), "markEffect names no effect");
}

Spell* Spell::Cast(Item castItem, Team& caster) {
    const Spell* prefab = AssetCache::GetSpellPrefab(castItem);
    if (!prefab) return nullptr;
    Spell* spell = Instantiate(prefab->GetObject()).GetComponent<Spell>();
    spell->Init(caster);
    return spell;
}

// Reads the friendly team through Game::instance, so it needs a running game and says nothing
// about the computer's side.
bool Spell::MayCast(Item castItem) {
    const Team& side = *Game::instance->friendlyTeam;
    switch (castItem) {
        case Item::MINER_GOLD_RUSH: return side.NumberOfUnitsOfType(UnitType::MINER) > 0;
        case Item::ZUDIREDUVE_RAGE: return side.NumberOfUnitsOfType(UnitType::ZUDIREDUVE) > 0;
        case Item::VORIDADA_MADNESS: return side.NumberOfUnitsOfType(UnitType::VORIDADA) > 0;
        default: return true;
    }
}

void Spell::Init(Team& caster) {
    team = &caster;
    // Replaces the entry of an earlier cast that is still running; that spell lives on unlisted
    // until its own time is up.
    caster.spells[item] = this;
    // Its card reads the cooldown before the start does.
    castTime = Time::Now();
}

// With a cooldown of 20, 5 seconds after the cast give 1 - 5 / 20 = 0.75. From 20 seconds on the
// clamp holds it at 0, which is what OnFrame waits for.
float Spell::GetCooldownRatioRemaining() const {
    return Clamp01(1 - (Time::Now() - castTime) / cooldown);
}

void Spell::OnStart() {
    castTime = Time::Now();
}

void Spell::OnFrame() {
    if (GetCooldownRatioRemaining() <= 0) GetObject().Destroy();
}

void Spell::OnDestroy() {
    if (!team) return;
    // A newer cast of the same item keeps its place.
    const Spell* registered = team->GetSpell(item);
    if (!registered || registered == this) team->spells.erase(item);
}

void Spell::Mark(Unit& unit) const {
    if (markEffect.empty()) return;
    Object& effect = AssetCache::GetEffect(markEffect);
    effect.SetParent(&unit.GetObject(), false);
    effect.SetPosition({unit.X(), unit.Y(), unit.Y()});
}

// A side without a statue gets false, but its enemyTeam must be set, as it is read unchecked.
bool Spell::IsEnemyAttackingWithin(const Team& side, float distance) {
    const Team& enemy = *side.enemyTeam;
    return enemy.stance == Team::Stance::ATTACK && side.statue &&
           std::abs(enemy.AverageMilitaryPositionX() - side.statue->X()) < distance;
}

}  // namespace game
