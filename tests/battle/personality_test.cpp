/*
 * Plays tournament matches against a computer opponent whose taunts, powers and steering come from
 * a persona built out of JSON fields. Meet puts the persona in place before the match loads and
 * wakes it afterwards; the tests then change the battlefield, let time pass and look at what the
 * computer says, casts or steers.
 */
#include "battle/personality.h"

#include <gmock/gmock.h>

#include "battle/units/barricade.h"
#include "engine/ui/widgets.h"
#include "support/battle_test.h"

namespace game {
namespace {

using enum UnitType;
using testing::Contains;
using testing::Not;

class PersonalityTest : public BattleTest {
protected:
    /// Starts a tournament match against a persona with these fields.
    void Meet(const std::string& fields, const std::string& levelFields = "{}") {
        // The doubled braces are literal ones to fmt; the last single pair takes the caller's
        // fields, which must therefore be a list of JSON members without braces around it.
        Object& persona = Build(fmt::format(
            R"({{"active": false, "Personality": {{"type": "GOTH", "statue": "@Statues/Mage", {}}}}})", fields));
        // The persona is built before StartMatch and has to outlive the change of scene that comes
        // with it.
        persona.KeepAcrossScenes();
        Game::personalityToLoad = persona.GetComponent<Personality>();
        CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
        CampaignData::Load();
        StartMatch(levelFields, "TournamentLevel");
        // The persona was built inactive, so it starts to act only here, when the match is already
        // set up.
        Level::instance->personality->GetObject().SetActive(true);
    }
};

TEST_F(PersonalityTest, EachTauntIsSaidOnceAndWaitsForTheMessageBox) {
    Meet(R"("startOfBattle": ["Hello"], "aiHasAdvantage": ["Ha"], "startingUnits": ["ARCHER"])");
    EXPECT_EQ(Computer().NumberOfUnitsOfType(ARCHER), 1);
    Level::instance->ShowTutorialMessage("tip_poison");
    // The greeting is held back for as long as the tutorial message is open, and comes within a
    // second of its closing.
    RunSeconds(8);
    EXPECT_THAT(Widgets::VisibleTexts(), Not(Contains("Hello")));
    Level::instance->HideTutorialMessage();
    RunSeconds(1);
    EXPECT_THAT(Widgets::VisibleTexts(), Contains("Hello"));

    Statue& statue = *Player().statue;
    // The statue's health drops from full to 39% twice. The first drop brings the taunt and the
    // second does not, because it has already been said; the bool compares with the count as 1 or
    // 0.
    for (const bool isSaid : {true, false}) {
        statue.health = statue.maxHealth;
        RunSeconds(6);
        statue.health = 0.39f * statue.maxHealth;
        RunSeconds(1);
        EXPECT_EQ(std::ranges::count(Widgets::VisibleTexts(), "Ha"), isSaid);
    }
}

TEST_F(PersonalityTest, OnlyAnArcherThatAProSteersBacksAwayFromACloseEnemy) {
    for (const std::string skill : {"PRO", "LIMITED"}) {
        Meet(fmt::format(R"("userControlSkill": "{}")", skill));
        Computer().Attack();
        SpawnDummy(Player(), GIANT, 0);
        Unit& archer = Spawn(Computer(), ARCHER, 2);
        Computer().SetUnitSelected(&archer);
        RunSeconds(2);
        // The computer's side is on the right, so backing away from the giant at 0 means a growing
        // X: the archer starts at 2 and has to gain more than 1.5.
        EXPECT_EQ(archer.X() > 3.5f, skill == "PRO") << skill << " at " << archer.X();
    }
}

TEST_F(PersonalityTest, APowerIsCastAfterItsWaitWhenItIsOfUseAndNotYetActive) {
    Meet(R"("specialAbilities": [{"spell": "SPAWN_RIDUD", "timeToWaitBetweenCasts": 3},
                                 {"spell": "STATUE_TURRET", "timeToWaitBetweenCasts": 1}])");
    RunSeconds(2);
    EXPECT_EQ(Computer().NumberOfUnitsOfType(RIDUD), 0);
    // Twelve seconds would hold several waits of 3, yet only one unit may have come, since the
    // power is not cast again while it is active.
    RunSeconds(10);
    EXPECT_EQ(Computer().NumberOfUnitsOfType(RIDUD), 1);
    // The turret's wait of 1 second is long over, but with no enemy near the statue the cast would
    // be of no use.
    EXPECT_FALSE(Computer().IsSpellActive(ShopData::Item::STATUE_TURRET));

    Player().Attack();
    SpawnDummy(Player(), ZUDIREDUVE, Computer().statue->X() - 9);
    RunSeconds(0.1f);
    EXPECT_TRUE(Computer().IsSpellActive(ShopData::Item::STATUE_TURRET));
}

TEST_F(PersonalityTest, AProSteersAMinerBehindTheBarricadeAndThenRaidsWithAFighter) {
    Meet(R"("userControlSkill": "PRO", "startingUnits": ["MINER", "ZUDIREDUVE"])", R"({"hasBarricades": true})");
    const auto steers = [](UnitType kind) {
        return Computer().UnitSelected() && Computer().UnitSelected()->type == kind;
    };
    EXPECT_TRUE(RunUntil([&] { return steers(MINER); }, 6));
    // Breaking the barricade ends the miner's turn and lets the persona pick the fighter.
    Game::instance->barricades.at(0)->Damage(1e6f, 1, nullptr);
    EXPECT_TRUE(RunUntil([&] { return steers(ZUDIREDUVE); }, 21));
    // It sets off once it has been moved from its place in the formation.
    Computer().UnitSelected()->GetObject().SetX(0);
    EXPECT_TRUE(RunUntil([] { return Player().statue->health < Player().statue->maxHealth; }));
    // The raid is the steered unit's alone: the team as a whole has not been ordered to attack.
    EXPECT_EQ(Computer().stance, Team::Stance::DEFEND);
}

}  // namespace
}  // namespace game
