/*
 * Tells the content schema which fields of a level a template may set, and looks for mistakes in a
 * level that the range of a single field cannot catch. Each Describe lists the names and bounds
 * for its own struct, and Level's ties them together through friendlyTeam, enemyTeam and
 * desperationSpawnGroup. Check then goes through the landscape, both sides and the rules that link
 * several fields, and each finding goes into the Problems that is passed along. Members that no
 * Describe lists, such as spawnGroupTimer and currentMessage, are state of the running battle.
 */
#include "battle/personality.h"
#include "battle/units/main_statue.h"
#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/levels/level.h"
#include "roster/units/miner.h"

namespace game {

namespace {

// Tests the overrides against every unit template of the kind, since more than one template can
// share a prefabType; an attachment has to fit all of them.
void CheckEquipment(const Level::UnitOverrides& custom, Problems& problems) {
    for (const Object* prefab : Templates::InFolder("Units")) {
        const auto* unit = prefab->GetComponent<Unit>();
        const auto* figure = prefab->GetComponentInChildren<SkeletonAnimation>();
        if (!unit || !figure || unit->prefabType != custom.unit) continue;
        for (const auto& [slot, attachment] : {std::pair{Unit::SLOT_ARROW, custom.slot_arrow},
                                               {Unit::SLOT_HELMET, custom.slot_helm},
                                               {Unit::SLOT_WEAPON, custom.slot_weapon},
                                               {Unit::SLOT_BAG, custom.slot_bag},
                                               {Unit::SLOT_QUIVER, custom.slot_quiver}}) {
            // An empty name asks for no attachment and passes.
            problems.Require(attachment.empty() || figure->Data().HasAttachment(slot, attachment),
                             fmt::format("customUnits: the slot {} cannot hold {}", slot, attachment));
        }
    }
}

void CheckSide(const Level::TeamVariables& side, Problems& problems) {
    // The statue is tested before its component is looked up, so an unset one is reported and not
    // dereferenced.
    problems.Require(side.statue && side.statue->GetComponent<Statue>(), "each side needs a statue");
    problems.Require(side.statueHealth > 0, "each side needs a statueHealth above 0");

    const auto* miner = Templates::FindComponent<Miner>("Units/Miner"_template);
    for (const Level::UnitOverrides& custom : side.customUnits) {
        CheckEquipment(custom, problems);
        // Without a miner template there is no rate to multiply, so only the equipment of the
        // custom unit is checked.
        if (!miner || custom.unit != UnitType::MINER) continue;
        // The product is what counts, not the multiplier alone: a rate of 4 with 0.5 gives 2 and
        // passes, while 4 with 0.2 gives 0.8 and is reported.
        problems.Require(miner->miningRate * custom.minerMiningRateMultiplier >= 1,
                         "minerMiningRateMultiplier leaves the rate below 1, which freezes the swing");
    }
}

}  // namespace

ENGINE_REGISTER(Level);

void Level::UnitOverrides::Describe(Schema<UnitOverrides>& schema) {
    // A bound such as Above belongs to the field just before it in the chain, so a new field must
    // not be put between the two. The mining rate has no bound here, because CheckSide tests it
    // together with the miner's own rate.
    schema.Named("unit", &UnitOverrides::unit, UNIT_TEMPLATE)
        .Field("slot_helm", &UnitOverrides::slot_helm)
        .Field("slot_weapon", &UnitOverrides::slot_weapon)
        .Field("slot_quiver", &UnitOverrides::slot_quiver)
        .Field("slot_bag", &UnitOverrides::slot_bag)
        .Field("slot_arrow", &UnitOverrides::slot_arrow)
        .Field("damageMultiplier", &UnitOverrides::damageMultiplier)
        .Above(0)
        .Field("healthMultiplier", &UnitOverrides::healthMultiplier)
        .Above(0)
        .Field("minerBagSizeMultiplier", &UnitOverrides::minerBagSizeMultiplier)
        .Above(0)
        .Field("minerMiningRateMultiplier", &UnitOverrides::minerMiningRateMultiplier);
}

// A count of 0 is allowed and has a meaning: it overrides the default in
// GetTeamAiBuildTargetForUnit, so the commander keeps none of that kind.
void Level::AiBuildTarget::Describe(Schema<AiBuildTarget>& schema) {
    schema.Named("unitType", &AiBuildTarget::unitType, UNIT_TEMPLATE)
        .Field("numberOfUnit", &AiBuildTarget::numberOfUnit)
        .AtLeast(0);
}

void Level::SpawnGroup::Describe(Schema<SpawnGroup>& schema) {
    // hasSpawned is left out because it is set by Release during the battle; each group starts
    // with it false.
    schema.Field("time", &SpawnGroup::time).AtLeast(0).Named("units", &SpawnGroup::units, UNIT_TEMPLATE);
}

void Level::TeamVariables::Describe(Schema<TeamVariables>& schema) {
    // statueHealth has no bound here, as CheckSide demands a value above 0. Gold and the attack
    // target may be 0.
    schema.Field("statue", &TeamVariables::statue)
        .Field("statueHealth", &TeamVariables::statueHealth)
        .Field("startingGold", &TeamVariables::startingGold)
        .AtLeast(0)
        .Field("aiAttackMilitaryPopulationTarget", &TeamVariables::aiAttackMilitaryPopulationTarget)
        .AtLeast(0)
        .Named("unitTypes", &TeamVariables::unitTypes, UNIT_TEMPLATE)
        .Named("startingUnits", &TeamVariables::startingUnits, UNIT_TEMPLATE)
        .Field("customUnits", &TeamVariables::customUnits)
        .Field("buildTargets", &TeamVariables::buildTargets)
        .Field("spawnGroups", &TeamVariables::spawnGroups);
}

void Level::Describe(Schema<Level>& schema) {
    // The texts are declared as terms, which are keys to translations and not the wording itself.
    // The quoted names are the ones that templates use, so renaming one, even the odd
    // goldDistrubtionType, means changing the templates too. The desperation share lies between 0
    // and 1, so 0.3 stands for 30 percent of the statue's health.
    schema.Term("title", &Level::title)
        .Term("description", &Level::description)
        .Term("toWin", &Level::toWin)
        .Term("tip", &Level::tip)
        .Term("winMessage", &Level::winMessage)
        .Field("levelType", &Level::levelType)
        .Field("goldDistrubtionType", &Level::goldDistrubtionType)
        .Field("friendlyTeam", &Level::friendlyTeam)
        .Field("enemyTeam", &Level::enemyTeam)
        .Field("backgroundMusic", &Level::backgroundMusic)
        .Field("backgroundPrefab", &Level::backgroundPrefab)
        .Field("middlegroundPrefab", &Level::middlegroundPrefab)
        .Field("foregroundPrefab", &Level::foregroundPrefab)
        .Field("isDebugLevel", &Level::isDebugLevel)
        .Field("hasInstantBuild", &Level::hasInstantBuild)
        .Field("pauseSpawnGroups", &Level::pauseSpawnGroups)
        .Field("personality", &Level::personality)
        .Field("castleHealthPercentageToSpawnDesperationSpawnGroup",
               &Level::castleHealthPercentageToSpawnDesperationSpawnGroup)
        .Between(0, 1)
        .Field("desperationSpawnGroup", &Level::desperationSpawnGroup)
        .Field("clubManSprite", &Level::clubManSprite)
        .Field("hasBarricades", &Level::hasBarricades);
}

void Level::Check(Problems& problems) const {
    CheckLandscape(problems);
    CheckSide(friendlyTeam, problems);
    CheckSide(enemyTeam, problems);
    // Stricter than CheckSide, which accepts any Statue; this applies to the player's side alone.
    problems.Require(friendlyTeam.statue && friendlyTeam.statue->GetComponent<MainStatue>(),
                     "the player's statue must be a MainStatue");
    const bool isDefence = levelType == LEVEL_TYPE::DEFENCE;
    // Written as "not A, or not B": only a level that is both DEFENCE and GOLD_RUSH is reported.
    problems.Require(!isDefence || goldDistrubtionType != GOLD_DISTRIBUTION_TYPE::GOLD_RUSH,
                     "a DEFENCE level cannot have gold-rush mines");
    problems.Require(isDefence || GetGameType() != GAME_TYPE::ENDLESS_DEADS, "the endless level must be DEFENCE");
    // An empty side would have a population of 0 when the grace time ends, and UpdateWinCondition
    // would then decide the battle before it was fought.
    problems.Require(levelType != LEVEL_TYPE::LAST_MAN_STANDING ||
                         (!friendlyTeam.startingUnits.empty() && !enemyTeam.startingUnits.empty()),
                     "a LAST_MAN_STANDING level must start both sides with units");
}

}  // namespace game
