/*
 * Creates the archers of one team's wall and moves them between a post at the wall and a place
 * behind it. Update counts the garrisoned units, works out how many archers are on duty and gives
 * each living one a waypoint. It also runs their AI, and it needs Level::instance to be set.
 */
#include "battle/team/castle_archers.h"

#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "engine/skeleton/skeleton_animation.h"
#include "match/game.h"
#include "roster/units/archer.h"

namespace game {
namespace {

constexpr int GARRISONED_PER_ARCHER = 3;
/// Distances behind the wall.
constexpr float ON_DUTY = 1, OFF_DUTY = 3, OUT_OF_SIGHT = 20;

/// The first archer stands nearest.
float RowY(int archer) {
    // Aims at the middle of each row: of four archers, the first gets 1 - 0.125 = 0.875 and the
    // last 0.125.
    return Game::DepthY(1 - (archer + 0.5f) / CastleArchers::NUM_CASTLE_ARCHERS);
}

}  // namespace

CastleArchers::CastleArchers(Team& owner) : team(owner) {
    for (int i = 0; i < NUM_CASTLE_ARCHERS; ++i) {
        auto& archer = dynamic_cast<Archer&>(Unit::CreateUnit(NeededKind<UnitType::ARCHER>()));
        archer.ApplySkeletonSkin(team);
        archer.Init(&team);
        archers.emplace_back(&archer);
        archer.Garrison();
        archer.isCastleArcher = true;
        archer.ai->unitsInColumn = NUM_CASTLE_ARCHERS;
        archer.ai->rowInFormation = i;
        archer.GetObject().SetPosition({team.WallX() - OFF_DUTY * team.direction, RowY(i), 0});
        if (team.IsPlayerSide()) archer.SetSlotsFromCampaignData(*archer.skeletonAnimation);
    }
}

void CastleArchers::Update() {
    const Level& level = *Level::instance;
    const bool isUndeadSide = !team.IsPlayerSide() && level.GetGameType() == Level::GAME_TYPE::ENDLESS_DEADS;
    const auto garrisoned = std::ranges::count_if(team.units, [](const Unit* unit) { return unit->IsGarrisoned(); });
    // Rounds up: no units give 0 archers, 1 to 3 give 1, and 4 give 2. From 10 units on, all four
    // are on duty.
    const auto active = isUndeadSide ? 0 : (garrisoned + GARRISONED_PER_ARCHER - 1) / GARRISONED_PER_ARCHER;

    for (int i = 0; i < std::ssize(archers); ++i) {
        Archer& archer = *archers[i];
        // A dead archer keeps its index, so no other one takes over its post.
        if (archer.IsDead()) continue;
        if (!level.ShouldUnitCheer(archer) && !level.ShouldUnitStandStill(archer)) archer.ai->Update();
        archer.isCastleArcherActivated = i < active;
        const float y = RowY(i);
        // Multiplying by direction makes the distances point behind the wall for either side. Off
        // duty with direction 1 and the wall at 5, the offset is -3 and the waypoint's x is 2.
        const float offset = archer.isCastleArcherActivated
                                 ? team.GetXOffsetFromY(team.WallX(), y) - ON_DUTY * team.direction
                                 : -(isUndeadSide ? OUT_OF_SIGHT : OFF_DUTY) * team.direction;
        archer.ai->SetWaypoint({team.WallX() + offset, y});
    }
}

void CastleArchers::Remove() {
    // The list is emptied before the loop, so a second call or a later Update finds no archers.
    for (Archer* archer : std::exchange(archers, {})) archer->RemoveWithoutKilling();
}

}  // namespace game
