/*
 * Checks the special rules of the fighting kinds: upgrades, spells, jumps, shields, thrown spears,
 * blasts, minions and healing. Most tests place a dummy that acts on command in front of a sturdy
 * target and compare the health lost with the unit's own damage fields. Others let the unit's own
 * AI act for a while and look at the outcome. Removed units can come back as the same object, so
 * several tests spawn a kind again to see that nothing of its former life is left.
 */
#include "battle/units/health_bar.h"
#include "engine/skeleton/skeleton_animation.h"
#include "roster/roster_test.h"
#include "roster/units/giant.h"
#include "roster/units/razereva.h"
#include "roster/units/ridud.h"
#include "roster/units/voridada.h"
#include "roster/units/voridada_ai.h"
#include "roster/units/zudireduve.h"

namespace game {
namespace {

using FightersTest = RosterTest;

std::string Worn(const Unit& unit, const char* slot) {
    return unit.skeletonAnimation->GetSkeleton().AttachmentName(slot);
}

TEST_F(FightersTest, UpgradesServeOnlyThePlayerAndNeverCompound) {
    // Upgrades are set before the match starts, as in the other tests here that use them.
    for (const char* key : {"zudireduve_speed", "zudireduve_sword", "voridada_spear", "voridada_shield",
                            "voridada_helmet", "giant_health"}) {
        SetUpgrade(key, 3);
    }
    StartEvenMatch();
    const struct {
        Type type;
        float health, damage, size;
        const char* weapon;
    } cases[] = {{Type::ZUDIREDUVE, 1.6f, 1.9f, 1, "upgrades/sword3"},
                 {Type::VORIDADA, 2.2f, 1.6f, 1, "upgrades/spear3"},
                 {Type::GIANT, 1.3f, 1, 1.3f, nullptr}};
    for (const auto& [type, health, damage, size, weapon] : cases) {
        const Unit& plain = *Unit::GetUnitData(type);
        const Unit* firstCopy = nullptr;
        // One copy serves the player twice, then the computer, then the player again. At a plain
        // health of 100 and a factor of 1.6 it must show 160, 160, 100 and 160; a factor applied
        // on top of the last would show 256.
        for (Team* side : {&Player(), &Player(), &Computer(), &Player()}) {
            SCOPED_TRACE(EnumName(type));
            Unit& unit = SpawnDummy(*side, type, 0);
            RunFrames(3);
            // The first pass stores the address and later ones compare with it. With a different
            // copy each time, the test could not notice leftovers.
            ASSERT_EQ(&unit, firstCopy = firstCopy ? firstCopy : &unit);
            const bool isUpgraded = side == &Player();
            EXPECT_NEAR(unit.health, plain.maxHealth * (isUpgraded ? health : 1), 0.01);
            // The small addition guards the floor: a product that float rounding leaves at 18.9999
            // instead of 19 would otherwise drop to 18.
            EXPECT_EQ(unit.attackDamage, std::floor(plain.attackDamage * (isUpgraded ? damage : 1) + 0.001f));
            EXPECT_NEAR(unit.skeletonAnimation->GetObject().LocalScale().y, 0.95f * (isUpgraded ? size : 1), 0.001);
            if (weapon) {
                // Works both ways: the upgraded copy must wear this weapon, the ordinary one must
                // not.
                EXPECT_EQ(Worn(unit, Unit::SLOT_WEAPON) == weapon, isUpgraded);
            }
            unit.RemoveWithoutKilling();
        }
    }
}

TEST_F(FightersTest, RageAndMadnessSpeedBothSidesButStrengthenOnlyThePlayer) {
    StartEvenMatch();
    const std::pair<Type, ShopData::Item> cases[] = {{Type::ZUDIREDUVE, ShopData::Item::ZUDIREDUVE_RAGE},
                                                     {Type::VORIDADA, ShopData::Item::VORIDADA_MADNESS}};
    for (const auto& [type, item] : cases) {
        for (Team* side : {&Player(), &Computer()}) {
            Cast(item, *side);
            Unit& fighter = SpawnDummy(*side, type, 0);
            // One step ahead of the fighter, at x = 1 for a side with direction 1 and at x = -1
            // for the other.
            Unit& victim = SpawnDummy(*side->enemyTeam, Type::GIANT, side->direction);
            fighter.Attack();
            EXPECT_EQ(fighter.Track()->timeScale, 1.5f);
            // The extra fifth shows in the wound and not in attackDamage, which is why the field
            // can serve as the base here.
            EXPECT_NEAR(NextWound(victim), fighter.attackDamage * (side == &Player() ? 1.2f : 1), 0.01);
            RunSeconds(1);
            fighter.RemoveWithoutKilling();
            victim.RemoveWithoutKilling();
        }
    }
}

TEST_F(FightersTest, AChargingSwordFighterJumpsOnceAndThenSwings) {
    StartEvenMatch();
    Unit& enemy = Target(0);
    auto& fighter = Spawn<Zudireduve>(Player(), Type::ZUDIREDUVE, -10);
    Player().Attack();
    EXPECT_EQ(NextWound(enemy, 10), fighter.jumpAttackDamage);
    RunSeconds(0.5f);
    // Asked to jump again so soon after the first jump, the fighter must strike an ordinary blow
    // instead.
    fighter.JumpAttack();
    EXPECT_EQ(NextWound(enemy), fighter.attackDamage);
}

TEST_F(FightersTest, AShieldStopsItsShareOfBlockableBlowsOnly) {
    StartEvenMatch();
    auto& fighter = dynamic_cast<Voridada&>(Target(0, MIDDLE, Type::VORIDADA));
    // The last argument makes the blow one that a shield cannot stop, so all 200 must cost health.
    // The target has 10000, enough for both series.
    for (int i = 0; i < 200; ++i) fighter.Damage(1, 1, nullptr, false, false);
    EXPECT_EQ(Lost(fighter), 200);
    for (int i = 0; i < 400; ++i) fighter.Damage(1, 1, nullptr);
    // The first 200 are taken off again. Blocking is random: over 400 blows the standard deviation
    // is at most 10, so a tolerance of 30 leaves three of them to either side.
    EXPECT_NEAR(Lost(fighter) - 200, 400 * (1 - fighter.voridadaBlockChance), 30);
}

TEST_F(FightersTest, AThrownSpearIsReplacedByASwordUntilItsOwnerRearms) {
    StartEvenMatch();
    for (Type type : {Type::VORIDADA, Type::VORIDADA_GOLD}) {
        for (float distance : {3.1f, 7.9f}) {
            SCOPED_TRACE(fmt::format("{} at {}", EnumName(type), distance));
            Unit& enemy = Target(distance);
            auto& thrower = Dummy<Voridada>(Player(), type, 0);
            // Remembered before the throw, to compare with what the fighter carries after it
            // rearms.
            const std::string spear = Worn(thrower, Unit::SLOT_WEAPON);
            ASSERT_TRUE(thrower.ThrowSpear());
            EXPECT_GE(NextWound(enemy), thrower.spearDamage);
            RunSeconds(9);
            EXPECT_EQ(Worn(thrower, Unit::SLOT_WEAPON), thrower.sword);
            // Without its spear the fighter has to refuse a second throw.
            EXPECT_FALSE(thrower.ThrowSpear());

            RunSeconds(1.5f);
            // By now the gold kind has a new spear out in the field, while the plain one still
            // fights with its sword.
            EXPECT_EQ(thrower.hasThrownSpear, type != Type::VORIDADA_GOLD);
            // Behind its own wall the plain spear fighter rearms too, and its reach must return to
            // normal with the spear.
            thrower.GetObject().SetX(Player().WallX() - 1);
            RunFrames(3);
            EXPECT_EQ(Worn(thrower, Unit::SLOT_WEAPON), spear);
            EXPECT_EQ(thrower.attackRangeMultiplier, 1);
            thrower.RemoveWithoutKilling();
            enemy.RemoveWithoutKilling();
        }
    }
}

TEST_F(FightersTest, MadnessGrantsOneThrowOnTheWayIn) {
    StartEvenMatch();
    Unit& enemy = Target(0);
    // Starts well away from the enemy, so that the throw can happen during the approach.
    auto& fighter = Spawn<Voridada>(Player(), Type::VORIDADA, -12);
    Cast(ShopData::Item::VORIDADA_MADNESS, Player());
    Player().Attack();
    EXPECT_GE(NextWound(enemy, 15), fighter.spearDamage);
    // The one throw is used up, so the spell does not let it throw again and again.
    EXPECT_FALSE(dynamic_cast<VoridadaAi&>(*fighter.ai).canThrowASpear);
}

TEST_F(FightersTest, ABlastAndASmashEachThrowThreeOfThoseAhead) {
    SetUpgrade("razereva_stun", 2);
    StartEvenMatch();
    for (Type type : {Type::RAZEREVA, Type::GIANT}) {
        SCOPED_TRACE(EnumName(type));
        Unit& attacker = SpawnDummy(Player(), type, 0);
        const auto* mage = dynamic_cast<Razereva*>(&attacker);
        // The cast gives null for the giant, which has no stun damage and hits with its attack
        // damage. The factor 1.4 belongs to the second level of the upgrade set above.
        const float damage = mage ? mage->stunDamage * 1.4f : attacker.attackDamage;
        std::vector<Unit*> enemies;
        // One stands behind the attacker, one far out of reach and four close ahead. As four could
        // be hit, a count of three shows the limit and not a lack of targets.
        for (float x : {-1.f, 8.f, 1.f, 1.4f, 1.8f, 2.2f}) enemies.push_back(&Target(x));
        attacker.Attack();
        // Stops at the first stun, so the count below covers a single blow.
        ASSERT_TRUE(RunUntil([&] { return std::ranges::any_of(enemies, &Unit::IsStunned); }, 3));

        EXPECT_EQ(std::ranges::count_if(enemies, &Unit::IsStunned), 3);
        EXPECT_EQ(Lost(*enemies[0]) + Lost(*enemies[1]), 0);
        RunSeconds(1.5f);
        for (Unit* enemy : enemies) {
            EXPECT_NEAR(Lost(*enemy), enemy->IsStunned() ? damage : 0, 0.01);
            // Those hit must have been thrown beyond 2.4, past 2.2, where the farthest of the four
            // stood.
            EXPECT_TRUE(!enemy->IsStunned() || enemy->X() > 2.4f);
        }
        RunSeconds(2);
        for (Unit* enemy : enemies) enemy->RemoveWithoutKilling();
        attacker.RemoveWithoutKilling();
    }
}

TEST_F(FightersTest, AMageKeepsItsLimitOfMinionsAndANewOneInheritsNone) {
    SetUpgrade("razereva_summon", 1);
    StartEvenMatch();
    auto& mage = Spawn<Razereva>(Player(), Type::RAZEREVA, -20);
    RunSeconds(25);
    ASSERT_EQ(Player().NumberOfUnitsOfType(Type::MINION), 3);
    // Each minion takes one place in the population, beside the mage's own share.
    EXPECT_EQ(Player().population, mage.population + 3);

    mage.minions[0]->Kill();
    RunSeconds(2);
    EXPECT_EQ(Player().NumberOfUnitsOfType(Type::MINION), 3);

    mage.RemoveWithoutKilling();
    // If the new mage were the old copy with its list of minions kept, the old ones would count
    // against its limit and it would raise fewer than three.
    Spawn(Computer(), Type::RAZEREVA, 20);
    RunSeconds(25);
    EXPECT_EQ(Computer().NumberOfUnitsOfType(Type::MINION), 3);
}

TEST_F(FightersTest, AHealerCuresTheWorstHurtFriendAndReturnsVisible) {
    StartEvenMatch();
    Unit& scratched = SpawnDummy(Player(), Type::GIANT, -17);
    Unit& wounded = SpawnDummy(Player(), Type::GIANT, -16);
    Unit& enemy = Target(-15);
    auto& healer = Spawn<Ridud>(Player(), Type::RIDUD, -19);
    scratched.health -= 100;
    // The enemy is as badly hurt as the friend, so healing the wrong side would show.
    enemy.health = wounded.health = 200;
    wounded.poisonPerPeriod = 1;
    RunSeconds(6);
    // Six seconds must bring more than three heals, all to the worse hurt friend; the scratched
    // one still lacks its 100 afterwards.
    EXPECT_GT(wounded.health, 200 + 3 * healer.healAmount);
    EXPECT_FALSE(wounded.IsPoisoned());
    EXPECT_EQ(Lost(scratched), 100);
    EXPECT_EQ(enemy.health, 200);

    healer.Kill();
    EXPECT_FALSE(healer.skeletonRenderer->IsEnabled());
    RunSeconds(26);
    // It must be the same copy, hidden at its death; a fresh one would be visible in any case.
    ASSERT_EQ(&Spawn(Player(), Type::RIDUD, -19), &healer);
    EXPECT_TRUE(healer.skeletonRenderer->IsEnabled());
}

TEST_F(FightersTest, AGiantHitsGiantsAndStatuesHarderAndStunsNeither) {
    StartEvenMatch();
    Unit& statue = *Computer().statue;
    Unit& giant = SpawnDummy(Player(), Type::GIANT, statue.X() - 2);
    // The rival stands between the giant and the statue, 1.5 ahead of the giant, so that one smash
    // reaches both.
    Unit& rival = SpawnDummy(Computer(), Type::GIANT, statue.X() - 0.5f);
    giant.Attack();
    EXPECT_EQ(NextWound(rival), 2.5f * giant.attackDamage);
    // Read at the moment the rival is wounded, so both losses come from the same smash: 2.5 times
    // the damage for a giant, 4 times for a statue.
    EXPECT_EQ(Lost(statue), 4 * giant.attackDamage);
    EXPECT_FALSE(rival.IsStunned());
    RunSeconds(8);
    EXPECT_TRUE(rival.healthBar->IsShown());
}

TEST_F(FightersTest, TheFallenBossStaysOnTheField) {
    StartEvenMatch();
    Unit& boss = SpawnDummy(Computer(), Type::GIANT_BOSS, 0);
    boss.Kill();
    // Longer than the 26 seconds after which a dead healer can be spawned again in the test above.
    RunSeconds(30);
    EXPECT_TRUE(boss.IsDead());
    EXPECT_TRUE(boss.GetObject().IsActive());
    EXPECT_EQ(Computer().NumberOfUnitsOfType(Type::GIANT_BOSS), 0);
}

// Behind its shield a spear fighter closes on a sword fighter, but it rushes an archer, which a slow walk only helps.
TEST_F(FightersTest, ASpearFighterRunsAtAnArcherWithoutBlocking) {
    for (const auto& [type, isShielded] : {std::pair{Type::ZUDIREDUVE, true}, {Type::ARCHER, false}}) {
        SCOPED_TRACE(EnumName(type));
        StartEvenMatch();
        Target(0, MIDDLE, type);
        auto& fighter = Spawn<Voridada>(Player(), Type::VORIDADA, -12);
        Player().Attack();
        float ran = 0;
        bool blocked = false;
        RunUntil(
            [&] {
                if (fighter.IsRunning()) {
                    // The condition is polled as time runs, so adding up the frame times gives the
                    // seconds spent running.
                    ran += Time::Delta();
                    blocked = blocked || fighter.IsBlocking();
                }
                // Ends 4 units short of the enemy, before the two meet, so that blocking in the
                // fight itself is not counted.
                return fighter.X() > -4;
            },
            20);
        // Without a real run, "did not block while running" would hold for a fighter that stood
        // still.
        EXPECT_GT(ran, 1);
        EXPECT_EQ(blocked, isShielded);
    }
}

}  // namespace
}  // namespace game
