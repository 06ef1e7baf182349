/*
 * Measures what each tournament avatar is worth to the player. A test gives ExpectPerk an avatar,
 * the ordinary value, the changed value and a lambda that reads one number from a team. ExpectPerk
 * starts a new match for each of three settings and runs the lambda on the player's team and then
 * on the computer's. Most readings are ratios to the unit data, so they still hold when prices or
 * healths are rebalanced. The save slot and the avatar are global state, chosen before each match
 * starts.
 */
#include "battle/team/mine.h"
#include "progress/tournament/tournament_data.h"
#include "roster/roster_test.h"
#include "roster/units/archer.h"
#include "roster/units/miner.h"
#include "roster/units/razereva.h"
#include "roster/units/voridada.h"

namespace game {
namespace {

class AvatarTest : public RosterTest {
protected:
    /// The perk turns `plain` into `perked` for the player in a tournament with that avatar, and for nobody else.
    void ExpectPerk(const char* avatar, float plain, float perked, const std::function<float(Team&)>& measure) {
        const auto check = [&](const char* chosen, bool isTournament, float players) {
            SCOPED_TRACE(fmt::format("{}, tournament: {}", chosen, isTournament));
            // Load works on the slot chosen just before it. The avatar is set after Load, so that
            // nothing read from the slot can replace it.
            CampaignData::SetSaveSlot(isTournament ? CampaignData::TOURNAMENT_SAVE_SLOT : 0);
            CampaignData::Load();
            TournamentData::SetAvatar(chosen);
            StartMatch("{}", isTournament ? "TournamentLevel" : "Level");
            // Both sides are read in the same match, so a lambda must undo any global change it
            // makes before the computer's turn.
            EXPECT_NEAR(measure(Player()), players, 0.02f);
            EXPECT_NEAR(measure(Computer()), plain, 0.02f);
        };
        check(avatar, true, perked);
        check(avatar, false, plain);
        // The other avatar must differ from the tested one: "Miner" serves, except for the Miner's
        // own test, which takes "Giant". The std::string makes this a comparison of text and not
        // of pointers.
        check(avatar == std::string("Miner") ? "Giant" : "Miner", true, plain);
    }

    // A side with direction 1 gets x = -15, one with direction -1 gets x = 15.
    static float Home(const Team& side) { return -15.f * static_cast<float>(side.direction); }

    static float BuildTimeShare(Team& side, Type type) {
        // The gold comes first, because back() below needs the order to have entered the queue.
        side.gold = 5000;
        side.QueueUnit(type);
        // No frame has run since the order, so the whole training time is still left: 0.8 means a
        // fifth less than the unit data says.
        return side.buildQueue.back().timeRemaining / static_cast<float>(Unit::GetUnitData(type)->buildTime);
    }
};

TEST_F(AvatarTest, TheMinerIsPaidATenthOfAFullBagAtOnce) {
    ExpectPerk("Miner", 0, 0.1f, [](Team& side) {
        auto& miner = Dummy<Miner>(side, Type::MINER, 0);
        miner.targetMine = Game::instance->mines.front();
        miner.goldInBag = miner.bagSize;
        miner.Mine();
        // The side starts without gold, so its gold is the advance alone: 10 for a full bag of 100
        // gives 0.1.
        return static_cast<float>(side.gold) / static_cast<float>(miner.goldInBag);
    });
}

TEST_F(AvatarTest, SwordFightersTrainFaster) {
    ExpectPerk("Zudireduve", 1, 0.8f, [](Team& side) { return BuildTimeShare(side, Type::ZUDIREDUVE); });
}

TEST_F(AvatarTest, ASteeredArcherHitsHarder) {
    ExpectPerk("Derodare", 1, 1.4f, [this](Team& side) {
        auto& archer = Dummy<Archer>(side, Type::ARCHER, Home(side));
        // The player's archer is selected through the user interface, the computer's directly on
        // its team.
        side.IsPlayerSide() ? Select(archer) : side.SetUnitSelected(&archer);
        const int steered = archer.GetAttackDamage();
        // Steering has a bonus of its own, which the avatar's comes on top of.
        const std::string chosen = std::exchange(TournamentData::avatar, "");
        // The damage is worked out anew at each call, so one archer gives both readings. The
        // avatar must be put back afterwards, as the computer's side is measured next.
        const int withoutAvatar = archer.GetAttackDamage();
        TournamentData::avatar = chosen;
        return static_cast<float>(steered) / static_cast<float>(withoutAvatar);
    });
}

TEST_F(AvatarTest, AThrownSpearIsReplacedInTheField) {
    ExpectPerk("Voridada", 0, 1, [this](Team& side) {
        auto& fighter = Dummy<Voridada>(side, Type::VORIDADA, Home(side));
        RunSeconds(1);
        EXPECT_TRUE(fighter.ThrowSpear());
        // Nine seconds after the throw the spear is still gone with or without the perk. Three
        // seconds later it is back for the perk's owner alone.
        RunSeconds(9);
        EXPECT_TRUE(fighter.hasThrownSpear);
        RunSeconds(3);
        return fighter.hasThrownSpear ? 0.f : 1.f;
    });
}

TEST_F(AvatarTest, MagesHaveTwiceTheHealthAndSummonInPairs) {
    ExpectPerk("Razereva", 1, 2, [](Team& side) {
        return SpawnDummy(side, Type::RAZEREVA, Home(side)).maxHealth / Unit::GetUnitData(Type::RAZEREVA)->maxHealth;
    });
    ExpectPerk("Razereva", 1, 2, [this](Team& side) {
        auto& mage = Dummy<Razereva>(side, Type::RAZEREVA, Home(side));
        RunSeconds(Razereva::SUMMON_COOLDOWN + 1);
        mage.CastSummon();
        // The count is read as soon as the list is not empty, so both minions of a pair have to
        // arrive together.
        RunUntil([&mage] { return !mage.minions.empty(); }, 3);
        return static_cast<float>(mage.minions.size());
    });
}

TEST_F(AvatarTest, GiantsAreCheaperTrainFasterAndBlockEveryThirdHit) {
    ExpectPerk("Giant", 1, 0.5f, [](Team& side) { return BuildTimeShare(side, Type::GIANT); });
    ExpectPerk("Giant", 1, 0.75f, [](Team& side) {
        const int price = Unit::GetUnitData(Type::GIANT)->cost;
        // The side owns exactly the full price, so a discount shows as gold left over: at a price
        // of 1000, 250 left means 750 / 1000 = 0.75.
        side.gold = price;
        side.QueueUnit(Type::GIANT);
        return static_cast<float>(price - side.gold) / static_cast<float>(price);
    });
    ExpectPerk("Giant", 6, 4, [](Team& side) {
        Unit& giant = SpawnDummy(side, Type::GIANT, Home(side));
        float wounds = 0;
        for (int hit = 0; hit < 6; ++hit) {
            const float before = giant.health;
            giant.Damage(10, 0, nullptr);
            // Hits that cost health are counted, whatever they cost. With the third and the sixth
            // blocked, 4 of 6 remain.
            if (giant.health < before) ++wounds;
        }
        return wounds;
    });
}

}  // namespace
}  // namespace game
