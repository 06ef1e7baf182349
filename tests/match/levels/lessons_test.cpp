/*
 * Plays the first lessons the way a distracted beginner might and checks that they can still be
 * finished. Attend does the work: it opens a level and then, turn by turn, mixes in random clicks,
 * closes what is open and obeys the message on the screen, until the store marks the lesson as
 * seen or the match ends. Two further tests cover the advice after a lost army and the count of
 * the boost that the ambush lesson lends.
 */
#include "battle/team/mine.h"
#include "battle/team/team.h"
#include "battle/units/unit.h"
#include "drive/monkey.h"
#include "drive/player.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/ui/control.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/hud/hud_inventory.h"
#include "match/levels/ambush_level.h"
#include "match/levels/tutorial.h"
#include "match/user_interface.h"
#include "screens/shop/shop.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr auto BOOST = ShopData::Item::MINER_GOLD_RUSH;

class LessonTest : public EngineTest {
protected:
    void Open(const std::string& level) {
        CampaignData::Load();
        // The level is chosen before the scene opens, since the match sets itself up from it. The
        // opening scroll is still up afterwards; Start is the variant that closes it.
        Game::levelToLoad = level;
        OpenScene("Game");
        RunSeconds(1);
    }

    void Start(const std::string& level) {
        Open(level);
        ASSERT_TRUE(Click("StartOfGameScroll.Close"));
        RunSeconds(0.1f);
    }

    static Team& Player() { return *Game::instance->friendlyTeam; }
};

/// Clicks at random now and then, and in between does only what the message on the screen asks for.
class Pupil : public LessonTest {
protected:
    // Random play is confined to the first unrulyTurns turns. By default that leaves 340 of the
    // 400 turns for orderly play, enough to recover from whatever the clicks have done; with 0 the
    // pupil only obeys. A match that ended also counts as over, because random play may lose or
    // win it early.
    void Attend(const std::string& level, const char* seenKey, int seed, int unrulyTurns = 60) {
        Open(level);
        // The ways out of the lesson.
        for (const char* name : {"Restart", "Retreat", "ToMainMenu"}) {
            // A random click on one of these would leave the match, and the loop would go on
            // without the level it watches.
            Hud::instance->pauseMenu->Find(name)->GetComponent<Button>()->interactable = false;
        }
        RandomGenerator random(seed);
        const auto isOver = [seenKey] { return Store::GetInt(seenKey) == 1 || Game::instance->hasEnded; };
        constexpr int TURNS = 400;
        for (int turn = 0; turn < TURNS && !isOver(); ++turn) {
            if (turn < unrulyTurns && random.Chance(0.5f)) drive::PlayLikeAMonkey(hands, random, 2);
            // This comes before the message is obeyed, because an open window could cover the
            // button that the message asks for.
            CloseWhatIsOpen();
            if (Game::instance->tutorialMessage->IsActive()) Obey(Level::instance->currentMessage);
            RunSeconds(0.5f);
        }
        EXPECT_TRUE(isOver()) << "stuck at " << Level::instance->currentMessage;
    }

private:
    // Each way out is tried without asking which window is up, as a click that finds no button
    // simply fails. The shop is reached through its instance, which is null while it is closed.
    void CloseWhatIsOpen() {
        Click("CancelVideo");
        if (Shop::instance) Shop::instance->BackButton();
        Click("Resume");
        Click("StartOfGameScroll.Close");
    }

    void Obey(const std::string& message) {
        // These messages are answered by one fixed button. Those below depend on the state of the
        // match, and a message found in neither place is waited out.
        static const std::map<std::string, std::string> CLICKS{
            {"tutorial_deselect_miner", "UserInterface.DeselectUnit"},
            {"tutorial_build_zudireduve_1", "Hud.BuildZudireduve"},
            {"tutorial_build_zudireduve_2", "Hud.BuildZudireduve"},
            {"tutorial_attack", "Hud.Attack"},
            {"ambush_inventory", "HudInventory.OnToggle"},
            {"ambush_garrison", "Hud.Garrison"},
            {"ambush_survived", "Hud.Defend"}};
        if (CLICKS.contains(message)) Click(CLICKS.at(message));
        // The message can stay for several turns while the miner is being built, and without the
        // check each turn would queue another.
        if (message == "tutorial_build_miner" && Player().buildQueue.empty()) Click("Hud.BuildMiner");
        if (message == "tutorial_select_miner") hands.Tap(Camera::WorldToScreen(Player().units.front()->Position()));
        if (message == "tutorial_mine_gold") WalkToGoldAndMine();
        // If no card can be clicked the bar is taken to be closed, so it is opened and the cast
        // follows on a later turn.
        if (message == "ambush_cast" && !Click("HudInventory.UseItem")) Click("HudInventory.OnToggle");
    }

    // Takes one step for each call, so it needs several turns. With the mine 3 to the right and 2
    // up it presses D until x is within 0.8, then W until y is, and only then holds Space to mine.
    // Without a selected unit it does nothing.
    void WalkToGoldAndMine() {
        const Unit* miner = UserInterface::instance->UnitSelected();
        if (!miner) return;
        const Vec2 way = Game::instance->mines.front()->Position() - miner->Position();
        if (std::abs(way.x) > 0.8f) return hands.PressKey(way.x > 0 ? Key::D : Key::A, 0.25f);
        if (std::abs(way.y) > 0.8f) return hands.PressKey(way.y > 0 ? Key::W : Key::S, 0.15f);
        hands.PressKey(Key::SPACE, 2);
    }

    drive::Player hands{*session};
};

class UnrulyPupil : public Pupil, public testing::WithParamInterface<int> {};

TEST_P(UnrulyPupil, FinishesTheTutorial) {
    Attend("Level1", Tutorial::SEEN_KEY, GetParam());
}

TEST_P(UnrulyPupil, FinishesTheAmbushLesson) {
    Attend("Level2", AmbushLevel::SEEN_KEY, GetParam());
}

// The end of the range is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, UnrulyPupil, testing::Range(1, 5));

TEST_F(Pupil, WhoLosesHisArmyIsToldToRebuildAndToDefend) {
    Attend("Level1", Tutorial::SEEN_KEY, 1, 0);
    const auto isTold = [](const char* term) {
        return Game::instance->tutorialMessage->IsActive() && Level::instance->currentMessage == term;
    };
    for (int i = 0; i < 2; ++i) Player().BuildUnit(UnitType::ZUDIREDUVE, true);
    // The loop walks a copy, because a kill may take the unit out of the team's own list.
    for (const Ref<Unit>& unit : std::vector(Player().units)) {
        if (unit->IsMilitaryUnit()) unit->Kill();
    }
    ASSERT_TRUE(RunUntil([&] { return isTold("tutorial_build_up"); }, 11));
    ASSERT_TRUE(RunUntil([&] { return isTold("tutorial_defend_tip"); }, 5));
    // While the tip asks for Defend the other order is refused; once it has been obeyed, the
    // message goes and orders are free again.
    EXPECT_FALSE(Click("Hud.Garrison"));
    ASSERT_TRUE(Click("Hud.Defend"));
    RunSeconds(4.5f);
    EXPECT_FALSE(Game::instance->tutorialMessage->IsActive());
    EXPECT_FALSE(Level::instance->isInRailsTutorial);
    EXPECT_TRUE(Click("Hud.Attack"));
}

TEST_F(LessonTest, TheFreeBoostGoesBackUnlessTheLessonCastIt) {
    ShopData::BuyItem(BOOST, true);
    const int owned = ShopData::GetNumberOfItemInInventory(BOOST);
    Start("Level2");
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(BOOST), owned + 1);

    Start("Level2");
    // The first start was left without a cast, so its gift is taken back before the new one is
    // given; otherwise this would be owned + 2.
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(BOOST), owned + 1);
    ASSERT_TRUE(RunUntil([this] { return Click("HudInventory.OnToggle"); }, 6));
    RunSeconds(1);
    ASSERT_TRUE(Click("HudInventory.UseItem"));
    RunSeconds(1);
    Open("Level3");
    // The lesson's cast used up the lent boost, so leaving the level must not take one of the
    // player's own.
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(BOOST), owned);
}

}  // namespace
}  // namespace game
