/*
 * Plays tournaments on a small catalogue and checks the bracket, the rewards, the wait for the
 * next one and the repair of damaged saves. The state lives in TournamentData's statics:
 * StartTournament draws bracket and levels, ProgressToNextRound wins a round, FinishTournament
 * closes the run, and Load takes the state back from the store. The tier counts down from 4 in the
 * first round, so two wins leave tier 2.
 */
#include <set>

#include "progress/progress_test.h"

namespace game {
namespace {

using STATE = TournamentData::STATE;

class Tournament : public ProgressTest {
protected:
    Tournament() {
        // The clock holds its own share of the number, so it stays valid even if it is asked after
        // the fixture is gone.
        WallClock::SetSource([now = now] { return *now; });
        // Load checks the round levels against the catalogue, so the small one has to be in place
        // first.
        UseSmallTournament();
        TournamentData::Load();
    }
    // Four wins take the final; with fewer the run ends as lost.
    static void Play(int difficulty, int roundsWon) {
        TournamentData::StartTournament(difficulty);
        for (int i = 0; i < roundsWon; ++i) TournamentData::ProgressToNextRound();
        TournamentData::FinishTournament();
    }

    std::shared_ptr<double> now = std::make_shared<double>(1700000000);
};

TEST_F(Tournament, EveryBracketHasSixteenEntrantsAndEverHarderOpponents) {
    using enum PersonalityTier;
    std::set<std::vector<PersonalityType>> draws;
    for (int i = 0; i < 20; ++i) {
        TournamentData::StartTournament(0);
        const auto tree = TournamentData::tournamentTree;
        draws.insert(tree.at(4));
        EXPECT_EQ(std::set(tree[4].begin(), tree[4].end()).size(), 16u);
        EXPECT_THAT(TournamentData::roundLevels, ::testing::UnorderedElementsAre("A", "B", "C", "D", "E"));
        for (int level = 0; level < 4; ++level) {
            // Level 4 holds the sixteen entrants and level 0 the winner, and each place is filled
            // from the two below it: tree[3][5] has to be tree[4][10] or tree[4][11].
            for (std::size_t at = 0; at < tree[level].size(); ++at) {
                EXPECT_THAT(tree[level][at], ::testing::AnyOf(tree[level + 1][2 * at], tree[level + 1][2 * at + 1]));
            }
        }
        for (PersonalityTier tier : {BOTTOM, MID, MID, TOP}) {
            // Loading before each round shows that starting and progressing save by themselves and
            // leave the drawn tree alone.
            TournamentData::Load();
            EXPECT_EQ(TournamentData::tournamentTree, tree);
            EXPECT_EQ(TournamentData::GetOpponent()->tier, tier);
            TournamentData::ProgressToNextRound();
        }
        EXPECT_EQ(TournamentData::GetOpponent(), nullptr);
    }
    EXPECT_EQ(draws.size(), 20u);
}

TEST_F(Tournament, OnlyWinningTheFinalEarnsACrownAndAvatars) {
    Play(1, 3);
    EXPECT_EQ(TournamentData::TotalCrowns(), 0);
    EXPECT_FALSE(TournamentData::IsAvatarUnlocked("Derodare"));

    Play(1, 4);
    // A second finish of the same run must not add a second crown.
    TournamentData::FinishTournament();
    EXPECT_EQ(TournamentData::crownsHard, 1);
    EXPECT_TRUE(AchievementsData::IsUnlocked("WIN_HARD_CROWN"));
    EXPECT_TRUE(AchievementsData::IsUnlocked("UNLOCK_DERODARE_AVATAR"));
    EXPECT_FALSE(AchievementsData::IsUnlocked("UNLOCK_ALL_AVATARS"));

    while (!TournamentData::IsAvatarUnlocked("Giant")) Play(0, 4);
    // The loop above wins tournaments until Giant opens, and by then the achievement for the whole
    // set must be there.
    EXPECT_TRUE(AchievementsData::IsUnlocked("UNLOCK_ALL_AVATARS"));
    TournamentData::SetAvatar("Giant");
    // An unknown name is ignored, and the choice before it stays.
    TournamentData::SetAvatar("Nobody");
    EXPECT_EQ(TournamentData::GetAvatarType(), TournamentData::AvatarType::GIANT);
}

TEST_F(Tournament, TheNextOneIsThreeHoursOrAGemAMinuteAway) {
    Play(0, 1);
    EXPECT_EQ(TournamentData::GetTournamentState(), STATE::WIN_LOSS);
    TournamentData::ContinueTournament();
    EXPECT_EQ(TournamentData::GetTournamentState(), STATE::IN_PROGRESS);
    EXPECT_EQ(TournamentData::tier, 3);
    TournamentData::FinishTournament();
    // While this flag is set, the state would be WIN_LOSS and hide the waiting.
    TournamentData::shouldShowWinLoss = false;

    const double finish = *now;
    // The wait is 10800 seconds and a gem pays for a full minute: after 1 second, 10799 / 60 gives
    // 179, and with 1 second left the price is 0 although the wait goes on. A clock set back by
    // 500 seconds costs no more than the full 180. The last row leaves the state waiting, so that
    // SkipWaiting has something to skip.
    const std::tuple<int, STATE, int> cases[] = {{-500, STATE::WAITING, 180},
                                                 {10800, STATE::READY_TO_START, 0},
                                                 {10799, STATE::WAITING, 0},
                                                 {1, STATE::WAITING, 179}};
    for (const auto& [elapsed, state, gems] : cases) {
        *now = finish + elapsed;
        EXPECT_EQ(TournamentData::GetTournamentState(), state) << elapsed;
        EXPECT_EQ(TournamentData::GemCostToSkip(), gems) << elapsed;
    }
    TournamentData::SkipWaiting();
    EXPECT_EQ(TournamentData::GetTournamentState(), STATE::READY_TO_START);
}

TEST_F(Tournament, ABracketOfTheWrongShapeIsDrawnAgainAndTheCrownsStay) {
    // In turn: no round levels, no top level, a winner who is not the player, and one entrant too
    // many in the second level.
    const std::pair<std::string, std::string> faults[] = {{R"("roundLevels")", R"("other")"},
                                                          {R"([["PLAYER"],)", "["},
                                                          {R"([["PLAYER"],)", R"([["PRO"],)"},
                                                          {R"([["PLAYER"],[)", R"([["PLAYER"],["PRO",)"}};
    Play(2, 4);
    const std::string sound = Store::GetString("tournament");
    for (const auto& [from, to] : faults) {
        Store::SetString("tournament", std::string(sound).replace(sound.find(from), from.size(), to));
        // Cleared, so that the 1 expected below has to come from the damaged record, whose crowns
        // are still good.
        TournamentData::crownsInsane = 0;
        TournamentData::Load();
        EXPECT_EQ(TournamentData::tier, 4) << to;
        EXPECT_EQ(TournamentData::tournamentTree.at(4).size(), 16u);
        EXPECT_EQ(TournamentData::crownsInsane, 1);
    }
}

TEST_F(Tournament, ARoundLevelThatTheCatalogueLacksGivesWayToOneOfItsOwnAndTheRunGoesOn) {
    for (const char* unknown : {"Vanished", "../Level1"}) {
        TournamentData::StartTournament(1);
        TournamentData::ProgressToNextRound();
        TournamentData::ProgressToNextRound();
        const auto tree = TournamentData::tournamentTree;
        auto levels = TournamentData::roundLevels;
        TournamentData::roundLevels[2] = unknown;
        TournamentData::Save();

        TournamentData::Load();
        EXPECT_EQ(TournamentData::tier, 2) << unknown;
        EXPECT_EQ(TournamentData::tournamentTree, tree);
        const std::string replacement = TournamentData::roundLevels.at(2);
        EXPECT_THAT(replacement, ::testing::AnyOf("A", "B", "C", "D", "E"));
        // The replacement may be any catalogue level, so it is copied into the expected list; the
        // other four must be as they were.
        levels[2] = replacement;
        EXPECT_EQ(TournamentData::roundLevels, levels);
        // Saved, so the next start plays the same level.
        TournamentData::roundLevels.clear();
        TournamentData::Load();
        EXPECT_EQ(TournamentData::roundLevels, levels);
    }
}

}  // namespace
}  // namespace game
