/*
 * Sets up one battle and then drives it frame by frame. LoadLevel makes this level the current one
 * and then lays the landscape, the statues and the walls, while LoadAi hands out the gold and
 * creates the computer's commander. From then on OnFrame advances the spawn clock, the commanders,
 * the win condition, the reinforcements and the tips, in that order, until Game has a winning
 * team; after that only the closing camera move runs. Teams, statues and walls are reached through
 * Game::instance, which must exist before these methods are called.
 */
#include "match/levels/level.h"

#include "battle/personality.h"
#include "battle/team/team.h"
#include "battle/team/team_ai.h"
#include "battle/units/statue.h"
#include "match/game.h"
#include "match/hud/hud.h"

namespace game {

namespace {

/// From the inner edge of the castle.
constexpr float WALL_DISTANCE = 1.7f;
constexpr float STATUE_DISTANCE = 7;
constexpr float WALL_Z = -1;
constexpr float CAMERA_EASING = 0.1f;
/// The starting units get this long to appear before an empty field counts as a loss.
constexpr float LAST_MAN_GRACE_SECONDS = 1;

constexpr std::array NEVER_CHEERING{UnitType::GIANT,          UnitType::GIANT_BOSS,   UnitType::GIANT_LEADER,
                                    UnitType::ZOMBIE,         UnitType::ZOMBIE_RISER, UnitType::ZOMBIE_TANK,
                                    UnitType::ZOMBIE_THROWER, UnitType::ZOMBIE_VOSS,  UnitType::RIDUD};

/// Puts a copy in mid-depth, in front of the castle of the side with this direction and facing as that side does.
Object& PlaceBeforeCastle(const Object& original, float direction, float distance, float z) {
    // The direction also picks the edge to measure from. With edges at -30 and 30 and a distance
    // of 7, direction 1 gives x = -30 + 7 = -23, and direction -1 gives x = 30 - 7 = 23.
    const float edge = direction > 0 ? Game::instance->LeftEdge() : Game::instance->RightEdge();
    Object& copy = Instantiate(original);
    copy.SetPosition({edge + direction * distance, Game::DepthY(0.5f), z});
    // Mirrors x alone and keeps the template's own size: a scale of (2, 2) becomes (-2, 2) for
    // direction -1.
    copy.SetLocalScale(copy.LocalScale() * Vec2(direction, 1));
    return copy;
}

}  // namespace

Level::Level() = default;
Level::~Level() = default;

void Level::LoadLevel() {
    // Must come before instance is overwritten below, since that is the handle to the old level.
    // The comparison keeps a level that is already current from destroying itself.
    if (instance && instance != this) instance->GetObject().DestroyNow();
    if (CampaignData::isCampaignFinished) {
        // Replaces the level's own list instead of adding to it.
        friendlyTeam.unitTypes.assign(Hud::BUILDABLE_KINDS.begin(), Hud::BUILDABLE_KINDS.end());
    }
    instance = this;
    GetObject().SetActive(true);
    LoadBackground();
    // LoadForeground moves Game's two screen edges, so the landscape is laid before anything is
    // placed by the left and right edge.
    PlaceStatuesAndWalls();
    Game::instance->hud->UpdateHudForLockedUnits();
    Game::instance->difficultyModifers = CampaignData::GetDifficultyModifier();
}

void Level::PlaceStatuesAndWalls() {
    Game& game = *Game::instance;
    const bool hasOpponent = GetGameType() == GAME_TYPE::TOURNAMENT && Game::personalityToLoad;
    // Only the statue's template comes from the opponent; its health is still the level's
    // enemyTeam.statueHealth.
    const Object& enemyStatue = hasOpponent ? *Game::personalityToLoad->statue : *enemyTeam.statue;
    game.friendlyStatue = PlaceBeforeCastle(*friendlyTeam.statue, 1, STATUE_DISTANCE, 0).GetComponent<Statue>();
    game.enemyStatue = PlaceBeforeCastle(enemyStatue, -1, STATUE_DISTANCE, 0).GetComponent<Statue>();
    game.enemyStatue->SetHealth(enemyTeam.statueHealth);
    game.friendlyStatue->SetHealth(friendlyTeam.statueHealth);

    const Object& wall = Templates::Get("Wall"_template);
    game.friendlyWall = &PlaceBeforeCastle(wall, 1, WALL_DISTANCE, WALL_Z);
    game.enemyWall = &PlaceBeforeCastle(wall, -1, WALL_DISTANCE, WALL_Z);
}

void Level::LoadAi() {
    Team& computer = *Game::instance->enemyTeam;
    enemyAi = std::make_unique<TeamAi>(computer);
    Game::instance->friendlyTeam->gold = friendlyTeam.startingGold;
    computer.gold = enemyTeam.startingGold;
    if (levelType == LEVEL_TYPE::DEFENCE) {
        Unit* statue = computer.statue;
        // A DEFENCE level is fought without an enemy statue. It leaves the list before it is
        // destroyed, or the list would keep a pointer to a dead object. Later code therefore tests
        // the enemy's statue before using it.
        std::erase(computer.units, statue);
        statue->GetObject().DestroyNow();
    }
    computer.Attack();
}

int Level::GetTeamAiBuildTargetForUnit(const Team& team, UnitType type) {
    // The level's own entry beats the defaults below, even when it is 0, and the first of two
    // entries for a kind counts. A MINER entry of 8 gives 8, no entry gives 5, and a kind named in
    // neither place gives 0.
    for (const AiBuildTarget& target : team.teamVariables.buildTargets) {
        if (target.unitType == type) return target.numberOfUnit;
    }
    switch (type) {
        case UnitType::MINER: return MINER_BUILD_TARGET;
        case UnitType::ZUDIREDUVE: return ZUDIREDUVE_BUILD_TARGET;
        case UnitType::ARCHER: return DERODARE_BUILD_TARGET;
        case UnitType::VORIDADA: return VORIDADA_BUILD_TARGET;
        case UnitType::RAZEREVA: return RAZEREVA_BUILD_TARGET;
        case UnitType::GIANT: return GIANT_BUILD_TARGET;
        default: return 0;
    }
}

bool Level::IsPersonalityType(PersonalityType type) const {
    return personality && personality->type == type;
}

bool Level::ShouldUnitBeDepressedForLosing(const Unit& unit) {
    const Team* winner = Game::instance->winningTeam;
    return winner && unit.team == winner->enemyTeam;
}

// Other kinds of level override this. The answer decides whose statue the enemy gets, who may
// cheer, and which rules Check applies.
Level::GAME_TYPE Level::GetGameType() const {
    return GAME_TYPE::CAMPAIGN;
}

bool Level::ShouldRunHome(const Unit& unit) const {
    const Game& game = *Game::instance;
    return levelType == LEVEL_TYPE::DEFENCE && unit.team == game.enemyTeam && game.HasPlayerWon();
}

bool Level::ShouldUnitCheer(const Unit& unit) const {
    const Game& game = *Game::instance;
    if (!game.winningTeam || unit.team != game.winningTeam) return false;
    // In an endless level the computer's units do not cheer when they win.
    if (GetGameType() == GAME_TYPE::ENDLESS_DEADS && !game.HasPlayerWon()) return false;
    return std::ranges::find(NEVER_CHEERING, unit.type) == NEVER_CHEERING.end();
}

bool Level::ShouldUnitStandStill(const Unit&) const {
    return false;
}

void Level::OnFrame() {
    if (Game::instance->winningTeam) return EndOfGameCheeringAndStatueFall();
    // This clock runs even before hasStarted, while the commanders wait for it. Pausing stops only
    // the clock, so a group that is already due is still released.
    if (!pauseSpawnGroups) spawnGroupTimer += Time::Delta();
    if (Game::instance->hasStarted) {
        if (enemyAi) enemyAi->Update();
        if (friendlyAi) friendlyAi->Update();
    }
    UpdateWinCondition();
    UpdateSpawnGroups();
    CheckForStanceTips();
}

void Level::UpdateWinCondition() {
    Game& game = *Game::instance;
    if (levelType == LEVEL_TYPE::LAST_MAN_STANDING) {
        if (Time::SinceSceneLoad() < LAST_MAN_GRACE_SECONDS) return;
        // Tested before the enemy's population, so if both sides are empty in the same frame the
        // player loses.
        if (game.friendlyTeam->GetPopulation() == 0) return game.Lose();
        if (game.enemyTeam->GetPopulation() == 0) game.Win();
    } else if (game.friendlyTeam->statue->IsDead()) {
        game.Lose();
    } else if (game.enemyTeam->statue && game.enemyTeam->statue->IsDead()) {
        game.Win();
    }
}

void Level::UpdateSpawnGroups() {
    for (SpawnGroup& group : enemyTeam.spawnGroups) {
        // Each group is tested by itself, so the list needs no order and several groups can come
        // in one frame. A group with time 30 comes on the first frame whose clock is past 30.
        if (!group.hasSpawned && group.time < spawnGroupTimer) Release(group);
    }
    const Statue* statue = Game::instance->enemyTeam->statue;
    if (!statue || desperationSpawnGroup.hasSpawned) return;
    // With a maxHealth of 1000 and a share of 0.3, the group is due at 299 but not yet at 300.
    if (statue->health < castleHealthPercentageToSpawnDesperationSpawnGroup * statue->maxHealth) {
        if (!CampaignData::IsInTournamentMode() && !desperationSpawnGroup.units.empty()) ShowReinforcementsTip();
        Release(desperationSpawnGroup);
    }
}

void Level::Release(SpawnGroup& group) {
    for (UnitType type : group.units) Game::instance->enemyTeam->BuildUnit(type, true);
    group.hasSpawned = true;
}

void Level::EndOfGameCheeringAndStatueFall() {
    const Game& game = *Game::instance;
    const Statue* fallen = game.winningTeam->enemyTeam->statue;
    // The loser has no statue when the player wins a DEFENCE level, so the camera turns to the
    // winner's own.
    const Statue* focus = fallen ? fallen : game.winningTeam->statue.Get();
    if (!focus) return;
    const float halfScreen = Game::ScreenWidth() / 2;
    // Keeps the view inside the field: with edges at -30 and 30 and a screen 18 wide, the camera's
    // x stays between -21 and 21.
    FixCameraToPosition(
        std::min(std::max(focus->Position().x, game.LeftEdge() + halfScreen), game.RightEdge() - halfScreen));
}

void Level::FixCameraToPosition(float targetX) {
    // The step is a share of the distance left, taken per call and not per second: from 10 away it
    // is 1, then 0.9, then 0.81.
    Game::instance->SetCameraPosition(Lerp(Game::CameraX(), targetX, CAMERA_EASING), 1);
}

}  // namespace game
