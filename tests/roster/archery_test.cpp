/*
 * Tests bows, arrows and the beam in a running match: units are placed by hand, time is run, and
 * the health lost is compared with what the shot should do. Some tests let archers aim and shoot
 * through their AI, while others launch an arrow with ShootAt or draw the bow directly, which
 * leaves aiming out. Skins and upgrades are set before StartEvenMatch, and units are removed
 * between cases so that one does not disturb the next.
 */
#include "battle/asset_cache.h"
#include "battle/units/barricade.h"
#include "engine/physics/body.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "progress/campaign_data.h"
#include "progress/shop/skin_data.h"
#include "roster/projectiles/arrow.h"
#include "roster/projectiles/lazer_beam.h"
#include "roster/roster_test.h"
#include "roster/units/archer.h"
#include "roster/units/archer_ai.h"

namespace game {
namespace {

class ArcheryTest : public RosterTest {
protected:
    /// A level shot of 10 damage for the player, from a step before `x` at this height over `row`.
    static Arrow& ShootAt(float x, float row, float height, Unit* shooter = nullptr) {
        // Row and height share the y axis, so the position is their sum, and launchY tells which
        // part of it is the row. The fields are set before Init sends the arrow off to the right.
        Arrow& arrow = *AssetCache::GetEffectAt("Arrow", {x - 1, row + height, 0}).GetComponent<Arrow>();
        arrow.damage = 10;
        arrow.team = &Player();
        arrow.launchY = row;
        arrow.Init({1, 0}, 1, shooter);
        return arrow;
    }
};

// The numbers fit a shot without drag at speed 15 under a gravity of 9.81: sin(2a) = 10 * 9.81 /
// 225 = 0.436, so a is 12.9 degrees, given as negative, and the steep answer would be 77.1. The
// greatest reach is 225 / 9.81 = 22.9, so 23 is just too far.
TEST(AimAngle, GivesTheFlatShotOrSaysThatThereIsNone) {
    bool isInReach = false;
    EXPECT_NEAR(ArcherAi::AimAngle(10, 15, isInReach), -12.9f, 0.05);
    EXPECT_TRUE(isInReach);
    EXPECT_EQ(ArcherAi::AimAngle(23, 15, isInReach), 0);
    EXPECT_FALSE(isInReach);
}

// Three rows, three ranges and eight shots make 72 shots. Each place needs at least 2 hits of 8,
// and the total has to pass 50.4, so 51 hits are the least that will do.
TEST_F(ArcheryTest, ArchersHitAtEveryRangeAndInEveryRowMostlyInTheBody) {
    StartEvenMatch();
    Player().Attack();
    int shots = 0, hits = 0, headShots = 0;
    for (float depth : {0.1f, 0.5f, 0.9f}) {
        for (float range : {3.f, 8.f, 14.f}) {
            Unit& enemy = Target(range, Game::DepthY(depth));
            auto& archer = Spawn<Archer>(Player(), Type::ARCHER, 0, Game::DepthY(depth));
            const int hitsBefore = hits;
            for (int i = 0; i < 8; ++i, ++shots) {
                // A launch is noticed by this time moving on, so the wait for a wound starts when
                // the arrow leaves the bow.
                const float lastShot = Player().lastProjectileLaunchTime;
                ASSERT_TRUE(RunUntil([&] { return Player().lastProjectileLaunchTime > lastShot; }, 4));
                const float wound = NextWound(enemy, 1.2f);
                hits += wound > 0;
                // A wound above the archer's own damage means that the head bonus was added.
                headShots += wound > archer.attackDamage;
            }
            EXPECT_GE(hits - hitsBefore, 2) << "row " << depth << ", range " << range;
            archer.RemoveWithoutKilling();
            enemy.RemoveWithoutKilling();
        }
    }
    RecordProperty("hits", fmt::format("{} shots, {} hits, {} in the head", shots, hits, headShots));
    EXPECT_GT(hits, shots * 0.7);
    EXPECT_LT(headShots, hits * 0.6);
}

TEST_F(ArcheryTest, AnArcherLeadsARunningTargetAndDropsAWeakDraw) {
    StartEvenMatch();
    Player().Attack();
    Unit& enemy = Target(10);
    auto& archer = Spawn<Archer>(Player(), Type::ARCHER, 0);
    archer.ai->target = &enemy;
    // At speed 15 the arrow needs 10 / 15 of a second, in which a target moving at 3 gets 2
    // further, so the aim must be the one for a distance of 12.
    enemy.rigidbody2d->SetVelocity({3, 0});
    archer.ai->Update();
    bool isInReach = false;
    EXPECT_NEAR(archer.targetAim, -ArcherAi::AimAngle(12, 15, isInReach), 0.01);

    // Another AI takes over, so that the archer's own does not draw or aim during the check.
    archer.ai = std::make_shared<StatueAi>(archer);
    archer.DrawBow(1);
    archer.ReleaseAttack();
    RunSeconds(0.2f);
    EXPECT_FALSE(archer.IsAttacking());
    EXPECT_EQ(Player().lastProjectileLaunchTime, NEVER);
}

TEST_F(ArcheryTest, AnArrowHitsOnlyExposedEnemiesNearItsRow) {
    StartEvenMatch();
    // The shooter stands far off and does not shoot itself; it lends the arrow its target and its
    // head bonus.
    Unit& shooter = SpawnDummy(Player(), Type::ARCHER, -10);
    const float sheltered = Computer().WallX() + 0.5f, bonus = shooter.headShotBonusDamage;
    const struct {
        const char* what;
        bool isEnemy, isAimedAt;
        float x, rowOffset, height, damage;
    } cases[] = {{"body", true, false, 0, 0, 0.6f, 10},        {"head", true, false, 0, 0, 1.4f, 10 + bonus},
                 {"next row", true, false, 0, -0.5f, 0.9f, 0}, {"next row, aimed at", true, true, 0, -0.5f, 0.9f, 10},
                 {"friend", false, false, 0, 0, 0.6f, 0},      {"behind the wall", true, true, sheltered, 0, 0.6f, 0}};
    for (const auto& [what, isEnemy, isAimedAt, x, rowOffset, height, damage] : cases) {
        Unit& unit = SpawnDummy(isEnemy ? Computer() : Player(), Type::ZUDIREDUVE, x);
        // Each unit gets the order to garrison, yet the enemies in the open must still be hit:
        // being behind the wall is what shelters a unit, not the order.
        unit.Garrison();
        shooter.ai->target = isAimedAt ? &unit : nullptr;
        RunFrames(2);
        Arrow& arrow = ShootAt(x, MIDDLE + rowOffset, height, &shooter);
        RunSeconds(1);
        EXPECT_EQ(Lost(unit), damage) << what;
        EXPECT_EQ(arrow.GetObject().IsActive(), damage == 0) << what << ": only a miss stays, in the ground";
        unit.RemoveWithoutKilling();
    }
    // Missed arrows stay in the ground for a while and then have to go.
    RunSeconds(6);
    EXPECT_TRUE(Scene::FindAll<Arrow>().empty());
}

TEST_F(ArcheryTest, ABarricadeStopsArrowsOfEveryRow) {
    StartEvenMatch(R"({"hasBarricades": true})");
    Unit& barricade = *Game::instance->barricades.at(0);
    // The depths 0 to 1 take in both edges of the field. The arrow starts 2.5 before the
    // barricade, as ShootAt takes a further step back.
    for (float depth : {0.f, 0.5f, 1.f}) {
        ShootAt(barricade.X() - 1.5f, Game::DepthY(depth), 0.9f);
        EXPECT_EQ(NextWound(barricade, 1), 10) << depth;
    }
}

TEST_F(ArcheryTest, AGarrisonMansTheWallWithFlamingArrows) {
    // Level 2 has to show both as a flame on the arrow and as 1.6 times the castle archer's
    // damage, rounded down.
    SetUpgrade("castle_archer", 2);
    StartEvenMatch();
    Spawn(Player(), Type::MINER, Player().WallX() - 2);
    Player().Garrison();
    Unit& enemy = Target(Player().WallX() + 6);
    const Arrow* flying = nullptr;
    // The assignment keeps the arrow that was found; while there is none, its null value reads as
    // false and the wait goes on.
    ASSERT_TRUE(RunUntil([&] { return flying = Scene::Find<Arrow>(); }, 15));
    const auto& data = dynamic_cast<Archer&>(*Unit::GetUnitData(Type::ARCHER));
    EXPECT_EQ(flying->damage, std::floor(data.castleArcherAttackDamage * 1.6f));
    ASSERT_TRUE(flying->hasEffect);
    // Taken while the arrow flies, since the flame is looked at again after the hit.
    const Object& flame = *flying->ArrowEffect;

    EXPECT_GT(NextWound(enemy), 0);
    // With this enemy gone, the garrison has no target left to light new arrows for while the
    // flame goes out.
    enemy.RemoveWithoutKilling();
    RunSeconds(2);
    EXPECT_FALSE(flame.IsActive());
}

TEST_F(ArcheryTest, ASteeredArcherHasItsSkinsPerksAndAnEliteNone) {
    SkinData::Purchase(Type::ARCHER, "derodareDusk", true);
    ASSERT_TRUE(SkinData::SetSkin(Type::ARCHER, "derodareDusk", false));
    StartEvenMatch();
    Unit& enemy = Target(2.5f);
    for (const Type type : {Type::ARCHER, Type::ARCHER_ELITE}) {
        SCOPED_TRACE(EnumName(type));
        const bool hasPerks = type == Type::ARCHER;
        auto& archer = Dummy<Archer>(Player(), type, 0);
        Select(archer);
        // Low enough for healing to show. Setting the regeneration time to now keeps that other
        // source of health out of the sum.
        archer.health = 10;
        Unit::lastHealthRegenTime = Time::Now();
        archer.Attack();
        // The full draw is set directly, so the shot does not depend on how long the bow was held.
        archer.drawPower = 1;
        archer.ReleaseAttack();
        EXPECT_EQ(archer.Track(Unit::ARMS_TRACK)->timeScale, hasPerks ? Unit::USER_CONTROLLED_ATTACK_SPEED : 1);
        const float wound = NextWound(enemy);
        RunFrames(2);
        EXPECT_GT(wound, 0);
        EXPECT_EQ(archer.health, 10 + (hasPerks ? std::floor(wound * Unit::LIFESTEAL_RATIO) : 0));
        UserInterface::instance->SetUnitSelected(nullptr);
        archer.RemoveWithoutKilling();
    }
}

TEST_F(ArcheryTest, TheArchersSkinDressesThePlainArchersAndLeavesTheElitesInTheirOwnGear) {
    SkinData::Purchase(Type::ARCHER, "derodareDusk", true);
    ASSERT_TRUE(SkinData::SetSkin(Type::ARCHER, "derodareDusk", false));
    SetUpgrade(CampaignData::U_DERODARE_ARROW, 2);
    // The quiver depends on the level of the arrow upgrade, so the 2 here has to match the level
    // set above.
    const std::string duskQuiver =
        SkinData::GetAttachment(Brindak::Skin::SkinableUnit::ARCHER, "derodareDusk", Unit::SLOT_QUIVER, 2).value();
    StartEvenMatch();
    Cast(ShopData::Item::THE_ELITE, Player());
    Spawn(Player(), Type::ARCHER, 0);

    int elites = 0;
    for (const Unit* unit : Player().units) {
        if (unit->prefabType != Type::ARCHER && unit->prefabType != Type::ARCHER_ELITE) continue;
        SCOPED_TRACE(EnumName(unit->prefabType));
        const bool isElite = unit->prefabType == Type::ARCHER_ELITE;
        elites += isElite;
        EXPECT_EQ(unit->type, unit->prefabType);
        // Addresses are compared, so the unit has to point at the shared skin entry itself and not
        // at an equal copy.
        EXPECT_EQ(unit->currentSkin, isElite ? &SkinData::None() : &SkinData::GetCurrentSkin(Type::ARCHER));
        const Skeleton& figure = unit->skeletonAnimation->GetSkeleton();
        EXPECT_EQ(figure.AttachmentName(Unit::SLOT_QUIVER), isElite ? "champions/blackQuiver" : duskQuiver);
        if (isElite) {
            EXPECT_EQ(figure.AttachmentName("bow"), "champions/hornBow");
        }
    }
    // Without this count the loop could pass without having met a single elite.
    EXPECT_EQ(elites, 4);
}

TEST_F(ArcheryTest, ABeamBurnsForTwiceAsLongAsItShows) {
    StartEvenMatch();
    Unit& enemy = Target(-15);
    Object& beam = AssetCache::GetEffect("LazerBeam");
    beam.GetComponent<LazerBeam>()->Init(&enemy, 100, Player());
    RunSeconds(1.6f);
    EXPECT_NEAR(Lost(enemy), 145, 20);
    RunSeconds(3);
    EXPECT_NEAR(Lost(enemy), 275, 30);
    EXPECT_FALSE(beam.IsActive());
}

// The camera keeps ahead of a steered plain archer that faces the enemy, so that it sees where it shoots, and stays on
// any other steered archer.
TEST_F(ArcheryTest, TheCameraLeadsOnlyAPlainArcherThatFacesTheEnemy) {
    StartEvenMatch();
    // For an archer at -5 the camera has to settle at -2.8 with the lead of 2.2, and at -5 without
    // it.
    const struct {
        Type type;
        int facing;
        float lead;
    } cases[] = {{Type::ARCHER, 1, 2.2f}, {Type::ARCHER, -1, 0}, {Type::ARCHER_ELITE, 1, 0}};
    for (const auto& [type, facing, lead] : cases) {
        SCOPED_TRACE(EnumName(type) + (facing > 0 ? " facing the enemy" : " facing home"));
        auto& archer = Dummy<Archer>(Player(), type, -5);
        archer.FaceDirection(facing);
        Select(archer);
        RunSeconds(3);
        EXPECT_NEAR(Game::CameraX(), archer.X() + lead, 0.05f);
        // Deselected before it is removed, so that the next case does not begin with this archer
        // still steered.
        UserInterface::instance->SetUnitSelected(nullptr);
        archer.RemoveWithoutKilling();
    }
}

}  // namespace
}  // namespace game
