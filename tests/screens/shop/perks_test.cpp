/*
 * Measures each skin perk in a running battle and compares it with the free skin of the same unit.
 * The table PERKS ties a flag in Skin to the words its description must contain, a probe in
 * PerksTest and the expected change. For each skin with the flag, Measure puts the skin on, runs
 * the probe and clears the field, so that one measurement does not reach into the next. Probes
 * return plain numbers, with yes or no as 1 or 0.
 */
#include "progress/shop/skin_data.h"
#include "roster/roster_test.h"
#include "roster/units/archer.h"

namespace game {
namespace {

using Skin = Brindak::Skin;

/// Measures something about one kind in a real battle, in whatever skin that kind wears.
class PerksTest : public RosterTest {
public:
    float Price(Type kind) { return Queue(kind).first; }
    float TrainingTime(Type kind) { return Queue(kind).second; }

    float StunTime(Type kind) {
        Unit& unit = Dummy<Unit>(Player(), kind, 0);
        unit.Stun(5, false);
        return SecondsUntil([&] { return !unit.IsStunned(); });
    }

    float PoisonSuffered(Type kind) {
        Unit& unit = Dummy<Unit>(Player(), kind, 0);
        unit.Poison(5);
        // Immunity is expected to give exactly 0, since the tolerance shrinks to nothing along
        // with the expected value.
        return NextWound(unit);
    }

    float ShareReturned(Type kind) {
        Unit& unit = Dummy<Unit>(Player(), kind, 0);
        Unit& enemy = Target(1);
        // A spear fighter blocks some blows.
        float wound = 0;
        for (int blow = 0; blow < 10 && wound == 0; ++blow) {
            // Puts the enemy back within reach before each blow, wherever the last exchange left
            // the two.
            enemy.SetPosition(unit.Position() + Vec3(1, 0, 0));
            enemy.Attack();
            wound = NextWound(unit);
        }
        return Lost(enemy) / wound;
    }

    float ShareStolen(Type kind) {
        const Duel duel = Face(kind);
        // Low health leaves room to heal, and resetting the regeneration time keeps natural
        // healing out of the result.
        duel.unit.health = 10;
        Unit::lastHealthRegenTime = Time::Now();
        const float wound = Strike(duel);
        RunFrames(2);
        // Healing comes as one point for each full ten of damage: a wound of 25 should heal 2,
        // which gives 2 / 2 = 1. The wound must therefore reach 10.
        return (duel.unit.health - 10) / std::floor(wound / 10);
    }

    float WoundOfUndead(Type kind) {
        const Duel duel = Face(kind);
        duel.enemy.isZombie = true;
        const float wound = Strike(duel);
        // Units go back to a pool, so the mark is taken off before this one can be used again.
        duel.enemy.isZombie = false;
        return wound;
    }

    float Slows(Type kind) { return Struck(Face(kind)).IsSlowed(); }
    // Burning, freezing and splashing work only for a unit the player steers, so these probes
    // select it first, while slowing does not need that.
    float Burns(Type kind) { return Struck(Steered(kind)).IsBurnt(); }
    float Freezes(Type kind) { return Struck(Steered(kind)).IsFrozen(); }

    float Splashes(Type kind) {
        const Duel duel = Steered(kind);
        // Stands 0.4 beyond the enemy, so it loses health only if the blow spreads.
        const Unit& bystander = Target(duel.enemy.X() + 0.4f);
        Strike(duel);
        return Lost(bystander) > 0;
    }

    float RunSpeed(Type kind) {
        Unit& unit = Dummy<Unit>(Player(), kind, -5);
        Select(unit);
        Input::Push({InputEvent::Type::KEY_DOWN, static_cast<int>(Key::D)});
        // The first second lets the unit reach its pace; the distance covered in the next one is
        // its speed. The key counts as held until the matching KEY_UP.
        RunSeconds(1);
        const float from = unit.X();
        RunSeconds(1);
        Input::Push({InputEvent::Type::KEY_UP, static_cast<int>(Key::D)});
        return unit.X() - from;
    }

    float AttackRate(Type kind) {
        const Duel duel = Steered(kind);
        StartAttack(duel.unit);
        // The inverse of the attack's length, so that a faster attack gives a larger number and
        // fits a factor above 1.
        return 1 / SecondsUntil([&] { return !duel.unit.IsAttacking(); });
    }

protected:
    float Measure(float (PerksTest::*probe)(Type), const Skin& skin) {
        const Type kind = Skin::GetTypeFromSkinnableUnit(skin.unit);
        SkinData::Purchase(skin, true);
        // The skin goes on before the probe creates or queues its unit.
        SkinData::SetSkin(kind, skin.name, false);
        const float result = (this->*probe)(kind);

        UserInterface::instance->SetUnitSelected(nullptr);
        // Attacks end, and a mage has its blast again, before the units go back to their pools.
        RunSeconds(11);
        for (const Team* side : {&Player(), &Computer()}) {
            // Loops over a copy, because removing a unit changes the team's own list. Structures
            // stay for the next measurement.
            for (Unit* unit : std::vector(side->units)) {
                if (!unit->IsStructure()) unit->RemoveWithoutKilling();
            }
        }
        return result;
    }

private:
    struct Duel {
        Unit &unit, &enemy;
    };

    /// Price and seconds.
    static std::pair<float, float> Queue(Type kind) {
        Player().gold = 5000;
        Player().QueueUnit(kind);
        // The price is the gold that went missing. The queue must be empty beforehand, as the
        // entry is read at index 0, and the unit is taken out again afterwards.
        const std::pair<float, float> terms(5000 - Player().gold, Player().buildQueue.at(0).buildTime);
        Player().DeQueueUnit(kind);
        return terms;
    }

    // Gives up after ten seconds with a failure recorded, but still returns the time that passed.
    float SecondsUntil(const std::function<bool()>& condition) {
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil(condition, 10));
        return Time::Now() - start;
    }

    static Duel Face(Type kind) {
        // The two ranged kinds get their target at 2.5, the others at 1.
        return {Dummy<Unit>(Player(), kind, 0), Target(kind == Type::ARCHER || kind == Type::RAZEREVA ? 2.5f : 1)};
    }

    Duel Steered(Type kind) {
        const Duel duel = Face(kind);
        Select(duel.unit);
        return duel;
    }

    static void StartAttack(Unit& unit) {
        unit.Attack();
        // Fixes the draw between the two calls, so that an archer's shot does not depend on how
        // long the bow was held.
        if (auto* archer = dynamic_cast<Archer*>(&unit)) archer->drawPower = 1;
        unit.ReleaseAttack();
    }

    float Strike(const Duel& duel) {
        StartAttack(duel.unit);
        const float wound = NextWound(duel.enemy);
        // A blow that does no damage would make the probes built on it meaningless.
        EXPECT_GT(wound, 0);
        return wound;
    }

    const Unit& Struck(const Duel& duel) {
        Strike(duel);
        return duel.enemy;
    }
};

struct Perk {
    const char* name;
    bool Skin::*flag;
    /// What the skin's description must say.
    const char* promise;
    float (PerksTest::*probe)(UnitType);
    /// With the perk, the probe gives `factor` times what it gives in the free skin, plus `gain`.
    float factor, gain;
};

// GoogleTest finds this by overload and prints the name instead of the bytes of the struct.
void PrintTo(const Perk& perk, std::ostream* out) {
    *out << perk.name;
}

using P = PerksTest;
// For example, a price of 100 becomes 100 * 0.9 = 90, and a returned share of 0 becomes 0 * 1 +
// 0.2. The haste flag has two rows because it promises two effects.
const Perk PERKS[] = {
    {"Cheaper", &Skin::hasBuildCostDecrease, "Costs 10% less", &P::Price, 0.9f, 0},
    {"Sooner", &Skin::hasIncreasedBuildSpeed, "Trains twice as fast", &P::TrainingTime, 0.5f, 0},
    {"Stun", &Skin::hasStunReduction, "Shakes off stuns", &P::StunTime, 0.2f, 0},
    {"Poison", &Skin::isResistantToPoison, "Immune to poison", &P::PoisonSuffered, 0, 0},
    {"Reflect", &Skin::hasDamageReflect, "Returns a fifth", &P::ShareReturned, 1, 0.2f},
    {"LifeSteal", &Skin::hasLifeSteal, "Heals by a tenth", &P::ShareStolen, 1, 1},
    {"Undead", &Skin::hasBonusToZombie, "30% more damage to the undead", &P::WoundOfUndead, 1.3f, 0},
    {"Slow", &Skin::hasSlowWhenDamageEnemy, "Hits slow", &P::Slows, 1, 1},
    {"Burn", &Skin::hasUserControlledBurn, "Steered: hits set fire", &P::Burns, 1, 1},
    {"Freeze", &Skin::hasUserControlledFreeze, "Steered: hits freeze", &P::Freezes, 1, 1},
    {"Splash", &Skin::hasUserControlledSplash, "Steered: hits splash", &P::Splashes, 1, 1},
    {"Runner", &Skin::hasUserControlledExtraSpeed, "Steered: runs faster", &P::RunSpeed, 1.3f, 0},
    {"HasteRun", &Skin::hasUserControlledSpeedAndAttackSpeed, "runs and attacks", &P::RunSpeed, 1.3f, 0},
    {"HasteAttack", &Skin::hasUserControlledSpeedAndAttackSpeed, "runs and attacks", &P::AttackRate, 1.3f, 0},
};

class EachPerk : public PerksTest, public testing::WithParamInterface<Perk> {};

TEST_P(EachPerk, DoesInBattleWhatEverySkinThatHasItPromises) {
    const Perk& perk = GetParam();
    StartEvenMatch();
    SkinData::Load();
    int wearers = 0;
    for (const Skin* skin : SkinData::data->skins) {
        SCOPED_TRACE(skin->name);
        // Checked in both directions: a flag without its promise fails, and so does a promise
        // without its flag.
        EXPECT_EQ(skin->*perk.flag, skin->description.find(perk.promise) != std::string::npos);
        if (!(skin->*perk.flag)) continue;
        ++wearers;
        // Relies on each unit having a skin that costs 0; the result of the search is used
        // directly.
        const Skin& free = **std::ranges::find(*SkinData::GetSkins(skin->unit), 0, [](Skin* s) { return s->cost; });
        const float plain = Measure(perk.probe, free), expected = plain * perk.factor + perk.gain;
        // If the perk would make no difference to the number, as with a poison reading of 0, a
        // match would prove nothing.
        ASSERT_NE(plain, expected) << "the probe has measured nothing";
        EXPECT_NEAR(Measure(perk.probe, *skin), expected, 0.05f * expected);
    }
    EXPECT_GT(wearers, 0);
}

INSTANTIATE_TEST_SUITE_P(Skins, EachPerk, testing::ValuesIn(PERKS));

}  // namespace
}  // namespace game
