/*
 * Launches arrows at random onto the ground between the two teams' walls while the spell's
 * cooldown runs down. `OnStep` rolls for one arrow a step, and `SpawnArrow` takes it from the
 * effect pool, aims it and sends it off. `AiShouldCast` is what a persona asks of the template
 * before it casts.
 */
#include "battle/powers/arrow_volley.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "engine/content/schema.h"
#include "match/game.h"
#include "roster/projectiles/arrow.h"

namespace game {
namespace {

/// The arrows start when this share of the cooldown is left.
constexpr float FIRST_ARROW_AT = 0.88f;
/// From this height an arrow comes down this far on.
constexpr float LAUNCH_HEIGHT = 10, FLIGHT_LENGTH = 40;
constexpr float DEPTH_MARGIN = 0.05f, BOW_SOUND_CHANCE = 0.8f, AI_CAST_DISTANCE = 30;

}  // namespace

ENGINE_REGISTER(ArrowVolley);

void ArrowVolley::Describe(Schema<ArrowVolley>& schema) {
    schema.Extends<Spell>()
        .Field("arrowSpawnChancePerFixedUpdate", &ArrowVolley::arrowSpawnChancePerFixedUpdate)
        .Between(0, 1)
        .Field("arrowEffectChance", &ArrowVolley::arrowEffectChance)
        .Between(0, 1)
        .Field("damage", &ArrowVolley::damage)
        .AtLeast(0);
}

void ArrowVolley::OnStart() {
    Spell::OnStart();
    SoundManager::PlayAtCamera("ArrowVolley"_sound, {.volume = 2, .group = SoundGroup::UI});
}

void ArrowVolley::OnStep() {
    // Tested first, so no chance is drawn during the opening 12 percent of the cooldown.
    if (GetCooldownRatioRemaining() < FIRST_ARROW_AT && Random().Chance(arrowSpawnChancePerFixedUpdate)) SpawnArrow();
}

void ArrowVolley::SpawnArrow() {
    Object& object = AssetCache::GetEffect("VolleyArrow"_effect);
    object.SetParent(nullptr);
    Arrow& arrow = *object.GetComponent<Arrow>();
    // A pooled arrow may have flown before, so its damage and team are set at each launch.
    arrow.damage = team->IsPlayerSide() ? damage : damage * COMPUTER_DAMAGE_FACTOR;
    arrow.team = team;
    const bool burns = Random().Chance(arrowEffectChance);
    arrow.launchY = Game::DepthY(Random().Range(DEPTH_MARGIN, 1 - DEPTH_MARGIN));
    const float landingX = Random().Range(team->WallX(), team->enemyTeam->WallX());
    // Starts 40 behind the landing point, against the direction of flight: to land at 25, an arrow
    // flying in direction 1 starts at -15, and one in direction -1 at 65.
    object.SetPosition({landingX - FLIGHT_LENGTH * team->direction, LAUNCH_HEIGHT, 0});
    if (burns) arrow.Ignite();
    arrow.Init({team->direction, 1}, 1, nullptr);
    if (CosmeticRandom().Chance(BOW_SOUND_CHANCE)) SoundManager::PlayAtCamera("ShootBow"_sound);
    team->lastProjectileLaunchTime = Time::Now();
}

bool ArrowVolley::AiShouldCast(const Team& side) const {
    return IsEnemyAttackingWithin(side, AI_CAST_DISTANCE);
}

}  // namespace game
