/*
 * Checks the tournament's ladder, its waiting screen and its matches. The ladder tests share
 * OpenLadder(), which moves the tournament's data forward before the scene opens, and then read
 * the states and places of the cards as seconds pass. The waiting test drives a calendar clock of
 * its own instead. The content tests either damage a copy of the content folder and look for the
 * reported problems, or start a match against each rival that has build targets.
 */
#include <gmock/gmock.h>

#include "battle/personality.h"
#include "engine/animation/animator.h"
#include "engine/content/problems.h"
#include "engine/core/paths.h"
#include "engine/render/camera.h"
#include "engine/store/files.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "screens/tournament/tournament_ladder.h"
#include "screens/tournament/tournament_pictures.h"
#include "support/battle_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class TournamentScreens : public EngineTest {
protected:
    // Starts a new tournament on each call, so calls do not build on each other's rounds. The
    // rounds must be won before the scene opens, because the ladder plays its reveal from there.
    // The result belongs to the opened scene, so fetch it again after opening another.
    TournamentLadder& OpenLadder(int roundsWon) {
        TournamentData::StartTournament(0);
        for (int i = 0; i < roundsWon; ++i) TournamentData::ProgressToNextRound();
        OpenScene("Tournament");
        return *Scene::FindAll<TournamentLadder>().at(0);
    }

    static std::string Mark(const TournamentCard* card) { return card->GetComponent<Animator>()->CurrentState(); }

    // Adds the card's place on the ladder to the ladder's own place in the scroll view. With the
    // ladder at x = -300 and a card at 500, the card is at 200 in the view. Two opposite corners
    // are enough, since both shapes are upright boxes.
    static bool IsInView(const TournamentLadder& ladder, const TournamentCard* card) {
        const Vec2 place = ladder.gameLadderTransform->LocalPosition() + card->GetObject().LocalPosition();
        const Box view = ladder.scrollRect->GetObject().LocalRect(), own = card->GetObject().LocalRect();
        return view.Contains(place + own.min) && view.Contains(place + own.max);
    }

    static std::string Shown(std::string_view name) { return Scene::FindByName(name)->GetComponent<Text>()->GetText(); }
};

TEST_F(TournamentScreens, TheLadderRevealsTheLastResultAndThenTheNextMatch) {
    const TournamentLadder& ladder = OpenLadder(1);
    RunSeconds(1.2f);
    EXPECT_EQ(Mark(ladder.previousRoundOpponentCard), "Eliminated");
    EXPECT_EQ(Mark(ladder.previousRoundCard), "Progress");
    EXPECT_EQ(Mark(ladder.opponentCard), "ToBeRevealed");
    EXPECT_FALSE(ladder.scrollRect->interactable);

    const auto cards = ladder.GetComponentsInChildren<TournamentCard>();
    // The player's beaten opponent is not among these seven: its state is "Eliminated", as checked
    // above.
    EXPECT_EQ(std::ranges::count(cards, "AlreadyEliminated", Mark), 7);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The first seven cards have neither picture nor name yet; from index 7 on, each card has
        // both.
        const bool isReached = i >= 7;
        EXPECT_EQ(cards[i]->profileImage->IsEnabled(), isReached) << i;
        EXPECT_EQ(cards[i]->nameText->GetText().empty(), !isReached) << i;
        EXPECT_EQ(cards[i]->star->IsActive(), cards[i] == ladder.playerCard) << i;
    }

    // About 3.4 seconds after opening, the next opponent is no longer hidden.
    RunSeconds(2.2f);
    EXPECT_EQ(Mark(ladder.playerCard), "Highlight");
    EXPECT_EQ(Mark(ladder.opponentCard), "Highlight");
    EXPECT_EQ(ladder.opponentCard->nameText->GetText(), ladder.opponentName->GetText());
}

TEST_F(TournamentScreens, TheViewHoldsBothCardsOfAMatchInEveryRoundAndWindow) {
    for (const Vec2 window : {Vec2(1024, 768), Vec2(2560, 1080)}) {
        Screen::SetSize(window);
        // Fifteen draws modulo 5 try each count from 0 to 4 rounds won three times per window.
        for (int draw = 0; draw < 15; ++draw) {
            SCOPED_TRACE(fmt::format("{} wide, {} rounds won", window.x, draw % 5));
            const TournamentLadder& ladder = OpenLadder(draw % 5);
            RunSeconds(1);
            for (const TournamentCard* card : {ladder.previousRoundCard, ladder.previousRoundOpponentCard}) {
                // A round may lack one of these cards, and a null card passes.
                EXPECT_TRUE(!card || IsInView(ladder, card));
            }
            RunSeconds(3);
            for (const TournamentCard* card : {ladder.playerCard, ladder.opponentCard}) {
                EXPECT_TRUE(!card || IsInView(ladder, card));
            }
        }
    }
}

TEST_F(TournamentScreens, ADragHoldsTheViewUntilASecondAfterItEnds) {
    const TournamentLadder& ladder = OpenLadder(3);
    const auto viewX = [&ladder] { return ladder.gameLadderTransform->LocalPosition().x; };
    const auto finger = [this](InputEvent::Type type, float x, float seconds) {
        Input::Push({type, 0, {x, 300}});
        RunSeconds(seconds);
    };
    RunSeconds(5);
    finger(InputEvent::Type::FINGER_DOWN, 200, 0.1f);
    finger(InputEvent::Type::FINGER_MOVE, 250, 0.1f);
    // The finger then rests for two seconds, longer than the delay after a drag, so the view can
    // only stay because the finger is still down.
    finger(InputEvent::Type::FINGER_MOVE, 500, 2);
    const float dragged = viewX();
    EXPECT_GT(dragged, 200);
    // Stops just short of the second, when the view must not have moved by more than 1.
    finger(InputEvent::Type::FINGER_UP, 500, 0.9f);
    EXPECT_NEAR(viewX(), dragged, 1);
    RunSeconds(5);
    EXPECT_NEAR(viewX(), 0, 2);
}

TEST_F(TournamentScreens, TheWaitCountsDownAndCostsAGemAMinuteToSkip) {
    // Shared, so that the clock's source keeps the value alive even if it is called after this
    // test's body has ended.
    const auto now = std::make_shared<double>(1700000000);
    WallClock::SetSource([now] { return *now; });
    TournamentData::Load();
    // Set after Load() and saved before the scene opens, so that the screen finds a tournament
    // that has only just finished.
    TournamentData::lastTournamentFinishTime = TournamentData::UnixTimeNow();
    TournamentData::Save();
    OpenScene("Tournament");

    const double end = *now + TournamentData::SECONDS_TO_WAIT;
    // Each pair is the seconds left and the text as hours:minutes price. 7500 seconds are 125
    // minutes, so 2:5 and 125 gems; 61 seconds give one minute and one gem. Parts of a minute are
    // dropped, so 59 seconds already cost nothing.
    for (const auto& [left, shown] : {std::pair{7500, "2:5 125"}, {61, "0:1 1"}, {59, "0:0 0"}}) {
        *now = end - left;
        RunFrames(2);
        EXPECT_EQ(Shown("Hours") + ":" + Shown("Minutes") + " " + Shown("Price"), shown);
    }
    *now = end;
    RunSeconds(0.5f);
    // Once the wait is over, the start button takes the place of the skip button.
    EXPECT_FALSE(Click("TournamentMenu.SkipTimer"));
    EXPECT_TRUE(Click("TournamentMenu.ShowStartScreen"));

    *now = end - 600;
    // Ten minutes are left and cost ten gems, so exactly this balance is enough and none remains.
    ShopData::gems = 10;
    OpenScene("Tournament");
    RunSeconds(0.5f);
    EXPECT_TRUE(Click("TournamentMenu.SkipTimer"));
    EXPECT_EQ(ShopData::gems, 0);
    EXPECT_EQ(TournamentData::GetTournamentState(), TournamentData::STATE::READY_TO_START);
}

class TournamentContent : public BattleTest {
protected:
    static void CopyContent(const std::filesystem::path& copy) {
        std::filesystem::copy(Paths::content, copy, std::filesystem::copy_options::recursive);
        // Switched only after the copy, which still needs the old path as its source. From here
        // on, edits land in the copy.
        Paths::content = copy;
    }
};

TEST_F(TournamentContent, TooFewLevelsOrPersonasFailTheCheck) {
    CopyContent(dataFolder / "content");
    for (const char* persona : {"Pro", "Gamer"}) {
        // Without these two the bracket falls short of the two TOP personas that it needs.
        std::filesystem::remove(Paths::content / "templates/Personalities" / (persona + std::string(".json")));
    }
    ReplaceFile(Paths::content / "templates/TournamentData.json", R"({"TournamentData": {"levels": []}})");

    const std::vector<std::string> problems = Problems::FindAll();
    EXPECT_THAT(problems, Contains(HasSubstr("a tournament needs five levels")));
    EXPECT_THAT(problems, Contains(HasSubstr("a bracket needs 2 TOP")));
}

TEST_F(TournamentContent, EveryRivalBringsItsStatueArmyAndPortraitToAMatch) {
    // The slot is chosen before Load(), so that the tournament's data is loaded with its own slot
    // active.
    CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
    TournamentData::Load();
    const auto& levels = TournamentData::data->levels;
    std::size_t match = 0;
    for (const auto& [type, rival] : TournamentData::data->personalities) {
        // A rival without build targets is passed over and does not advance the match count, so
        // the 12 at the end counts only rivals that were played.
        if (rival->buildTargets.empty()) continue;
        // The levels are used in turn: with five of them, the sixth rival gets the first level
        // again.
        Game::levelToLoad = "Tournament/" + levels[match++ % levels.size()].levelName;
        Game::personalityToLoad = rival;
        SCOPED_TRACE(EnumName(type) + " in " + Game::levelToLoad);
        const auto* level = Templates::FindComponent<Level>("Levels/" + Game::levelToLoad);
        OpenScene("Game");
        Time::SetScale(1);
        RunSeconds(1.5f);

        EXPECT_EQ(Game::instance->winningTeam, nullptr);
        EXPECT_EQ(Computer().statue->GetObject().name, Capitalised(EnumName(type)) + "(Clone)");
        // A lower bound that must be exceeded: if the level starts with 3 units and the rival
        // brings 2, at least 6 must stand there.
        const std::size_t brought = level->enemyTeam.startingUnits.size() + rival->startingUnits.size();
        EXPECT_GT(Computer().units.size(), brought);
        const Object& speakers = *Scene::FindAll<PersonalityMessage>().at(0)->personalityImages;
        const auto portraits = speakers.GetComponentsInChildren<Image>();
        // Must stop here on a mismatch, since the next line reads the first portrait.
        ASSERT_EQ(portraits.size(), 1u);
        EXPECT_EQ(portraits[0]->sprite, rival->smallProfilePicture);
    }
    EXPECT_EQ(match, 12u);
}

}  // namespace
}  // namespace game
