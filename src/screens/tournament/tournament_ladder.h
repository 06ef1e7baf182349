#pragma once

#include "common/prelude.h"
#include "progress/tournament/tournament_data.h"

namespace game {

class TournamentMenu;

/// One place of the bracket. The animator on its object marks results.
class TournamentCard : public Component {
public:
    static void Describe(Schema<TournamentCard>& schema);

    Ref<Image> profileImage;
    /// Marks the player.
    Ref<Object> star;
    Ref<Text> nameText;

    /// Takes away its entrant and its marks.
    void Clear();
    void ShowPicture(const Sprite& picture, bool isPlayer);
    void Trigger(std::string_view mark);
};

/// The bracket of the tournament under way: it reveals the last result, describes the next match and starts it.
class TournamentLadder : public Behaviour {
public:
    static void Describe(Schema<TournamentLadder>& schema);
    void Check(Problems& problems) const override;

    Ref<Text> levelTitle, levelDescription, opponentName, opponentDescription, continueText;
    /// The opponent's whole figure stands on this object.
    Ref<Object> opponentProfileImage;
    /// The first is shown while a match is ahead, the second once the final is won.
    Ref<Object> nextMatch, crownToCollect;
    Ref<ScrollView> scrollRect;
    /// The moving content. Its cards lie in the order of the bracket, from the winner down.
    Ref<Object> gameLadderTransform;
    Ref<Object> boundingBoxOfLadder;
    Ref<TournamentMenu> tournamentMenu;
    Ref<TournamentCard> playerCard, opponentCard, winnerCard, previousRoundCard, previousRoundOpponentCard;

    void FillTournamentLadder();
    /// The level of the current round; a random one when the record names none.
    static const TournamentData::LevelData& getLevelToLoad();
    /// Moves the view by the share `rate` of the way to the player's match; the reveal has its own pace.
    void MoveScreenToPlayer(float rate);

    void PlayNextRound();
    /// Collects the crown.
    void ContinueIfTournamentFinished();
    /// Draws a new bracket.
    void Reset();
    /// Holds the recentring off, as a drag does: the wheel moves the view without one.
    void Scroll();
    void OnBeginDrag();
    void OnEndDrag();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void CheckTexts(Problems& problems) const;
    void ShowEntrant(TournamentCard& card, PersonalityType entrant) const;
    void MarkEntrant(TournamentCard& card, PersonalityType entrant, int level);
    void DescribeNextMatch();
    void AnimateCurrentRoundWinnersDelayed();
    void AnimatePreviousRoundLoserDelayed();
    float SecondsShown() const;
    /// How far to look past the player's card towards the middle of the bracket.
    float LeadTowardsWinner() const;

    /// Unscaled times.
    float lastDragTime = 0, timeSinceScreenOpened = 0;
    bool isDragging = false;
    Ref<Object> opponentFigure;
};

}  // namespace game
