/*
 * Runs the economy and the order of battle of a team: its build queue, population counts,
 * formations, garrison, mines, statue bonuses and the computer's commander. The tests mostly drive
 * a Team directly, by queueing, building or killing units, then let time pass and read its
 * counters, waypoints or stance. Gold, population and military population are linked, since
 * queueing a unit, its arrival and its death can each change them. Some tests overwrite these
 * counters to reach a situation without playing up to it.
 */
#include <gmock/gmock.h>

#include "battle/team/castle_archers.h"
#include "battle/team/mine.h"
#include "battle/team/team_ai.h"
#include "battle/units/main_statue.h"
#include "progress/achievements_data.h"
#include "progress/shop/skin_data.h"
#include "roster/units/archer.h"
#include "support/battle_test.h"

namespace game {
namespace {

using enum UnitType;
using testing::ElementsAre;

class TeamTest : public BattleTest {
protected:
    static int CostOf(UnitType type) { return Unit::GetUnitData(type)->cost; }

    static std::vector<UnitType> Queued(const Team& side) {
        std::vector<UnitType> kinds;
        for (const Team::UnitBuildQueue& entry : side.buildQueue) kinds.push_back(entry.type);
        return kinds;
    }

    // The position in this list is the place in the formation, so comparing the ids shows who
    // stands where.
    static std::vector<int> MeleeIds() {
        std::vector<int> ids;
        for (const Unit* unit : Player().formations.at(Formation::Group::MEELEE).units) ids.push_back(unit->id);
        return ids;
    }
};

TEST_F(TeamTest, TheQueueChargesAtOnceAndBuildsOneAfterAnother) {
    StartMatch();
    Player().gold = 1000;
    for (const UnitType kind : {ZUDIREDUVE, MINER, ZUDIREDUVE}) Player().QueueUnit(kind);
    // The later of the two sword fighters leaves the queue and its price is paid back. Taking out
    // an archer that was never queued changes nothing.
    Player().DeQueueUnit(ZUDIREDUVE);
    Player().DeQueueUnit(ARCHER);
    EXPECT_THAT(Queued(Player()), ElementsAre(ZUDIREDUVE, MINER));
    EXPECT_EQ(Player().gold, 1000 - CostOf(ZUDIREDUVE) - CostOf(MINER));
    // Queued units already count towards the population, which keeps a full queue from passing the
    // limit later.
    EXPECT_EQ(Player().population, 2);

    // The build times add up because only one unit is built at a time: 0.2 seconds before the sum
    // the sword fighter is done and the miner is not.
    RunSeconds(Unit::GetUnitData(ZUDIREDUVE)->buildTime + Unit::GetUnitData(MINER)->buildTime - 0.2f);
    EXPECT_THAT(Queued(Player()), ElementsAre(MINER));
    RunSeconds(0.4f);
    EXPECT_EQ(Player().NumberOfUnitsOfType(MINER), 1);
    EXPECT_EQ(Player().population, 2);
    // A miner counts as population but not as military.
    EXPECT_EQ(Player().militaryPopulation, 1);

    // One place is left. The archer needs more than that and is refused, the first miner fills it,
    // and the second finds none.
    Player().population = Game::POPULATION_LIMIT - 1;
    for (const UnitType kind : {ARCHER, MINER, MINER}) Player().QueueUnit(kind);
    EXPECT_THAT(Queued(Player()), ElementsAre(MINER)) << "the limit may be reached but not passed";
}

TEST_F(TeamTest, AVideoPaysForAUnitAndItsCancellingRefundsNothing) {
    StartMatch();
    // Nobody has any gold here. Of the player's three requests only the archer is let through, and
    // the computer gets nothing.
    for (const UnitType kind : {GIANT, RAZEREVA, ARCHER}) Player().QueueUnit(kind);
    Computer().QueueUnit(ARCHER);
    EXPECT_THAT(Queued(Player()), ElementsAre(ARCHER));
    EXPECT_THAT(Queued(Computer()), ElementsAre());
    // Time must run at normal speed again after the video.
    EXPECT_EQ(Time::Scale(), 1);

    Player().DeQueueUnit(ARCHER);
    // The unit was not paid for in gold, so cancelling gives none back, but its place in the
    // population becomes free.
    EXPECT_EQ(Player().gold, 0);
    EXPECT_EQ(Player().population, 0);
}

TEST_F(TeamTest, ALeavingUnitTakesBackOnlyThePopulationThatItsArrivalCounted) {
    StartMatch();
    Player().gold = CostOf(ARCHER);
    Player().QueueUnit(ARCHER);
    ASSERT_TRUE(RunUntil([] { return Player().NumberOfUnitsOfType(ARCHER) == 1; }, 10));
    Unit& bought = **std::ranges::find(Player().units, ARCHER, &Unit::type);
    // The second argument says whether the unit counts towards the population, and the unit has to
    // remember it for its departure.
    Unit& summoned = Player().BuildUnit(VORIDADA, true);
    Unit& uncounted = Player().BuildUnit(GIANT, false);
    const int counted = Unit::GetUnitData(ARCHER)->population + Unit::GetUnitData(VORIDADA)->population;
    EXPECT_EQ(Player().population, counted);

    // If this death were subtracted as well, the count would fall below what the two remaining
    // units take up.
    uncounted.Kill();
    EXPECT_EQ(Player().population, counted);
    summoned.RemoveWithoutKilling();
    bought.Kill();
    EXPECT_EQ(Player().population, 0);
    EXPECT_EQ(Player().militaryPopulation, 0);
}

TEST_F(TeamTest, AStepReachesEveryLivingUnitOnceThroughDeathsAndSpawns) {
    struct Scripted : Ai {
        using Ai::Ai;
        void Update() override {
            ++updates;
            if (deed) deed();
        }
        int updates = 0;
        std::function<void()> deed;
    };
    StartMatch();
    std::vector<std::shared_ptr<Scripted>> minds;
    for (int i = 0; i < 4; ++i) {
        Unit& unit = Spawn(Player(), ZUDIREDUVE, 0);
        // The test shares ownership of the scripts, so their counters can still be read after the
        // units have died.
        unit.ai = minds.emplace_back(std::make_shared<Scripted>(unit));
    }
    // In the middle of the step the second unit kills one that has had its turn and one that has
    // not, and adds 20 more. The loop over the team's units must cope with a list that changes and
    // grows under it.
    minds[1]->deed = [&minds] {
        minds[0]->unit->Kill();
        minds[2]->unit->Kill();
        for (int i = 0; i < 20; ++i) Player().BuildUnit(MINION, true);
    };
    // Calling Update directly gives exactly one step, which makes the counts below exact.
    Player().Update();
    EXPECT_EQ(minds[1]->updates, 1);
    // A unit that dies before its turn comes gets none.
    EXPECT_EQ(minds[2]->updates, 0);
    EXPECT_EQ(minds[3]->updates, 1);
}

TEST_F(TeamTest, NewcomersAndLossesMoveOnlyTheirOwnRow) {
    StartMatch();
    std::vector<Unit*> swords;
    for (int i = 0; i < 9; ++i) swords.push_back(&Player().BuildUnit(ZUDIREDUVE, true));
    Player().BuildUnit(VORIDADA, true);
    // Rows lie four places apart in the list. The spear fighter, 9, takes the head of the first
    // row and pushes 0 from place 0 to 4, 4 to place 8, and 8 out to the free place 9. The other
    // three rows keep their places.
    EXPECT_THAT(MeleeIds(), ElementsAre(9, 1, 2, 3, 0, 5, 6, 7, 4, 8));
    swords[1]->Kill();
    // The gap left by 1 is closed from its own row: 5 moves up from place 5 to 1, and 8 from place
    // 9 to 5.
    EXPECT_THAT(MeleeIds(), ElementsAre(9, 5, 2, 3, 0, 8, 6, 7, 4));
}

TEST_F(TeamTest, EachGroupFormsUpBehindTheOneInFrontOnBothSides) {
    StartMatch();
    for (Team* side : {&Player(), &Computer()}) {
        std::vector<Unit*> army;
        for (const UnitType kind : {ZUDIREDUVE, ZUDIREDUVE, ZUDIREDUVE, ZUDIREDUVE, ZUDIREDUVE, ARCHER, GIANT}) {
            army.push_back(&side->BuildUnit(kind, true));
        }
        // Multiplying by the direction turns a position into a distance from the castle towards
        // the enemy, so the same numbers hold for both sides.
        const auto advance = [&](int i) { return (army[i]->ai->waypoint.x - side->CastleX()) * side->direction; };
        // From front to back the places are 15.5 for the giant, 14.975 for the first sword
        // fighters, 13.6 for the fifth one in the second line, and 12.8 for the archer.
        EXPECT_NEAR(advance(6), 15.5f, 1e-4);
        EXPECT_NEAR(advance(0), 15 - 0.9f + 0.875f, 1e-4);
        EXPECT_NEAR(advance(4), 15 - 0.9f - 1 + 0.5f, 1e-4);
        EXPECT_NEAR(advance(5), 15 - 2.7f + 0.5f, 1e-4);
        // Four in a line spread over the depth, the last at 0.875, while a line of one stands in
        // the middle at 0.5.
        EXPECT_NEAR(army[3]->ai->waypoint.y, Game::DepthY(0.875f), 1e-4);
        EXPECT_NEAR(army[4]->ai->waypoint.y, Game::DepthY(0.5f), 1e-4);

        // The call tells whether it changed anything, so a second one in a row returns false.
        EXPECT_TRUE(side->Garrison());
        EXPECT_FALSE(side->Garrison());
        EXPECT_NEAR(advance(6), 15.5f, 1e-4) << "a giant stays outside";
        EXPECT_FALSE(army[6]->isGarrisoned);
        // A negative distance lies behind the castle's line, which means inside.
        EXPECT_LT(advance(0), 0);
    }
}

TEST_F(TeamTest, ElitesThatComeLastStandAtTheHeadOfTheirGroups) {
    StartMatch();
    // All from one spot, so that no unit has a start on another.
    const float gathering = Player().CastleX() + 3;
    std::vector<const Unit*> plain, elites;
    for (const UnitType kind : {VORIDADA, ARCHER, VORIDADA_ELITE, ARCHER_ELITE}) {
        const bool isElite = kind == VORIDADA_ELITE || kind == ARCHER_ELITE;
        // The plain units are spawned first, so the elites can lead only by being sorted ahead of
        // them, not by arriving earlier.
        for (int i = 0; i < 4; ++i) (isElite ? elites : plain).push_back(&Spawn(Player(), kind, gathering));
    }
    RunSeconds(15);
    int rowsCompared = 0;
    for (const Unit* elite : elites) {
        for (const Unit* other : plain) {
            // Only units of the same group and at nearly the same depth, within 0.3, stand in one
            // row and can be compared.
            if (other->formationGroup != elite->formationGroup || std::abs(other->Y() - elite->Y()) > 0.3f) continue;
            ++rowsCompared;
            EXPECT_GT((elite->X() - other->X()) * Player().direction, 0.5f)
                << EnumName(elite->type) << " at " << elite->X() << ", " << EnumName(other->type) << " at "
                << other->X();
        }
    }
    // Two groups of four rows make eight pairs. Without this count the test would also pass if the
    // filter above let nobody through.
    EXPECT_EQ(rowsCompared, 8) << "an elite and a plain unit in each row of the two groups";
}

TEST_F(TeamTest, OneCastleArcherStepsUpForEveryThreeInTheGarrison) {
    StartMatch();
    Player().Garrison();
    // The number is a third of the garrison rounded up, with a ceiling of four: 4 men give 2
    // archers, 10 give 4, and 14 still give 4. The cases must rise, because the loop below only
    // adds units.
    for (const auto& [garrisoned, archers] : {std::pair{0, 0}, {1, 1}, {3, 1}, {4, 2}, {10, 4}, {14, 4}}) {
        while (Player().population < garrisoned) Player().BuildUnit(ZUDIREDUVE, true);
        RunSeconds(0.2f);
        const auto isOnDuty = [](const Archer* archer) { return archer->isCastleArcherActivated; };
        EXPECT_EQ(std::ranges::count_if(Player().castleArchers->archers, isOnDuty), archers) << garrisoned;
    }
    const Unit& raider = SpawnDummy(Computer(), ZUDIREDUVE, Player().statue->X() + 2);
    EXPECT_TRUE(RunUntil([&] { return raider.IsDead(); }, 20));
}

TEST_F(TeamTest, AMineTakesTwoMinersAndVanishesWhenItIsEmpty) {
    StartMatch();
    // With a single mine left, the third miner has no other one to turn to.
    Game::instance->mines.resize(1);
    Mine& mine = *Game::instance->mines.front();
    for (int i = 0; i < 3; ++i) Spawn(Player(), MINER, mine.Position().x - 3);
    RunSeconds(3);
    ASSERT_EQ(mine.miners.size(), 2);

    mine.gold = 10;
    // Asking for more than is left yields only the rest, and taking the last of it switches the
    // mine off.
    EXPECT_EQ(mine.ExtractGold(25), 10);
    EXPECT_FALSE(mine.GetObject().IsActive());
}

TEST_F(TeamTest, StatueUpgradesApplyToBothSides) {
    // The upgrades have to be stored before the match starts, as the statues are set up from them.
    SetUpgrade(CampaignData::U_STATUE_HEALTH, 2);
    SetUpgrade(CampaignData::U_STATUE_INCOME, 3);
    StartMatch(R"({"friendlyTeam": {"statueHealth": 1000}, "enemyTeam": {"statueHealth": 1000}})");
    Player().statue->isPassiveIncomeEnabled = Computer().statue->isPassiveIncomeEnabled = true;
    RunSeconds(11);
    for (const Team* side : {&Player(), &Computer()}) {
        // The second level of the health upgrade triples the 1000 from the level data.
        EXPECT_EQ(side->statue->health, 3000);
        EXPECT_EQ(side->gold, 40);
    }
    const auto& statue = dynamic_cast<MainStatue&>(*Player().statue);
    // The crown shown is the one whose index equals the health upgrade's level, and no lower one
    // stays visible beside it.
    EXPECT_TRUE(statue.crowns[2]->IsActive() && !statue.crowns[1]->IsActive());
    EXPECT_FALSE(statue.isAllSameSkin);
}

TEST_F(TeamTest, AnArmyInOneFamilyOfSkinsEarnsASashThatPaysAndHeals) {
    for (const UnitType kind : {MINER, ARCHER, ZUDIREDUVE, VORIDADA, RAZEREVA}) {
        for (const Brindak::Skin* skin : *SkinData::GetSkins(kind)) {
            // Each of these kinds gets its skin of the frost type, and it is put on only if the
            // purchase went through.
            if (skin->GetType() == "frost" && SkinData::Purchase(*skin, true))
                SkinData::SetSkin(kind, skin->name, false);
        }
    }
    StartMatch();
    Statue& statue = *Player().statue;
    // The statue has to be wounded first, or its healing would not show: in 14 seconds it wins
    // back 10 of the 100.
    statue.health -= 100;
    RunSeconds(14);
    EXPECT_EQ(Player().gold, 4);
    EXPECT_EQ(statue.maxHealth - statue.health, 90);
    EXPECT_TRUE(statue.GetObject().Find("FrostSash")->IsActive());
    EXPECT_FALSE(statue.GetObject().Find("LeafSash")->IsActive());
}

TEST_F(TeamTest, TheCommanderBuysTowardsItsTargetsAndThenOneOfEachFighter) {
    StartMatch(R"({"enemyTeam": {"unitTypes": ["MINER", "ZUDIREDUVE", "VORIDADA"], "buildTargets": [
        {"unitType": "MINER", "numberOfUnit": 1}, {"unitType": "ZUDIREDUVE", "numberOfUnit": 0},
        {"unitType": "VORIDADA", "numberOfUnit": 1}]}})");
    HireCommander();
    const auto nextPurchase = [this](int gold) {
        // The queue must be empty first, so that what is found in it afterwards was bought with
        // the gold given here. That gold replaces whatever was left over.
        RunUntil([] { return Computer().buildQueue.empty(); });
        Computer().gold = gold;
        RunSeconds(2.1f);
        return Queued(Computer());
    };
    EXPECT_THAT(nextPurchase(CostOf(MINER)), ElementsAre(MINER)) << "a dear kind does not hold up a cheap one";
    // The sword fighter is affordable, but its target is 0 and the spear fighter's is still open,
    // so the gold is kept.
    EXPECT_THAT(nextPurchase(CostOf(ZUDIREDUVE)), ElementsAre()) << "it saves for the unmet target";
    EXPECT_THAT(nextPurchase(5000), ElementsAre(VORIDADA));
    // Now that the targets are met, one of each fighter is bought, and the miner is not among
    // them.
    EXPECT_THAT(nextPurchase(5000), ElementsAre(VORIDADA, ZUDIREDUVE));
}

TEST_F(TeamTest, TheCommanderPicksItsStanceByComparingTheArmies) {
    StartMatch(R"({"enemyTeam": {"aiAttackMilitaryPopulationTarget": 5}})");
    RunSeconds(7);
    using enum Team::Stance;
    // Each case gives the stance before, the two military populations, the enemy's distance from
    // the computer's wall, the statue's health and the stance expected after one decision.
    struct Case {
        const char* situation;
        Team::Stance from;
        int own, enemies;
        float enemyDistance, statueHealth;
        Team::Stance to;
    };
    // With a target of 5, five against six attack, but four against nobody wait, and so do five
    // against seven. A running attack goes on with three and ends with two.
    for (const Case& c : {Case{"the army is ready", DEFEND, 5, 6, 50, 1000, ATTACK},
                          Case{"the army is too small", DEFEND, 4, 0, 50, 1000, DEFEND},
                          Case{"the enemy is stronger", DEFEND, 5, 7, 50, 1000, DEFEND},
                          Case{"the attack holds", ATTACK, 3, 3, 50, 1000, ATTACK},
                          Case{"the attack is spent", ATTACK, 2, 1, 50, 1000, DEFEND},
                          Case{"nobody guards the gate", DEFEND, 0, 1, 10, 1000, GARRISON},
                          Case{"outnumbered at the gate", DEFEND, 2, 6, 10, 1000, GARRISON},
                          Case{"the statue is about to fall", DEFEND, 2, 6, 10, 250, DEFEND},
                          Case{"the siege goes on", GARRISON, 2, 3, 10, 1000, GARRISON},
                          Case{"the garrison is a match", GARRISON, 3, 3, 10, 1000, DEFEND},
                          Case{"the enemy has left", GARRISON, 0, 3, 25, 1000, DEFEND}}) {
        Unit& enemy = SpawnDummy(Player(), ZUDIREDUVE, Computer().WallX() - c.enemyDistance);
        RunFrames(2);
        // The counts are written after the spawn and its frames, so they replace what the dummy
        // has added to them.
        Player().militaryPopulation = c.enemies;
        Computer().militaryPopulation = c.own;
        Computer().stance = c.from;
        Computer().statue->health = c.statueHealth;
        // A fresh commander takes one decision per case, so nothing it remembers can carry over
        // from the case before.
        TeamAi(Computer()).Update();
        EXPECT_EQ(EnumName(Computer().stance), EnumName(c.to)) << c.situation;
        enemy.RemoveWithoutKilling();
    }
}

// The player's twelfth living archer, eighth spear fighter and eighth miner each earn an achievement when they arrive;
// the dead, the elites and the computer's do not count.
TEST_F(TeamTest, AnArmyAchievementComesWithTheUnitThatMakesItsNumber) {
    StartMatch();
    const struct {
        UnitType type, elite;
        int count;
        std::string achievement;
    } armies[] = {{ARCHER, ARCHER_ELITE, 12, "ARCHER_CLAN"},
                  {VORIDADA, VORIDADA_ELITE, 8, "PHALANX"},
                  {MINER, MINER, 8, "EIGHT_MINERS"}};
    for (const auto& [type, elite, count, achievement] : armies) {
        SCOPED_TRACE(achievement);
        // A full number of the computer's units comes first and must not unlock anything.
        for (int i = 0; i < count; ++i) SpawnDummy(Computer(), type, 20);
        // Miners have no elite, so their row names the plain kind twice and skips this step;
        // otherwise it would add a miner that counts.
        if (elite != type) SpawnDummy(Player(), elite, -20);
        SpawnDummy(Player(), type, -20).Damage(1e6f, 1, nullptr, false, false);
        // The loop starts at 1 and leaves the army one short: for archers eleven live, beside a
        // dead one and an elite, and the next spawn makes twelve.
        for (int i = 1; i < count; ++i) SpawnDummy(Player(), type, -20);
        EXPECT_FALSE(AchievementsData::IsUnlocked(achievement));
        SpawnDummy(Player(), type, -20);
        EXPECT_TRUE(AchievementsData::IsUnlocked(achievement));
    }
}

}  // namespace
}  // namespace game
