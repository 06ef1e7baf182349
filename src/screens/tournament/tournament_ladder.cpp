#include "screens/tournament/tournament_ladder.h"

#include "battle/personality.h"
#include "battle/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/checked_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "progress/campaign_data.h"
#include "progress/catalogue.h"
#include "progress/tournament/tournament_data.h"
#include "screens/loading_screen.h"
#include "screens/tournament/tournament_menu.h"
#include "screens/tournament/tournament_pictures.h"

namespace game {
namespace {

constexpr std::size_t CARD_COUNT = (1 << TournamentData::NUM_ROUNDS) - 1;
constexpr float PLAYER_PICTURE_HEIGHT = 3.2f, PLAYER_PICTURE_SCALE = 1.1f;
constexpr const char* PLAY_TERM = "PLAY NEXT ROUND"_term;
constexpr const char* CROWN_TERM = "RECEIVE CROWN"_term;

/// The reveal, in seconds from the showing: the loser, the winner half a second later, the glide, the next match.
constexpr float LOSER_TIME = 0.5f, WINNER_DELAY = 0.5f, GLIDE_TIME = 3, HIGHLIGHT_TIME = 3.2f, REVEAL_END = 4;
constexpr float GLIDE_RATE = 0.1f, RECENTRING_RATE = 0.025f, SECONDS_BEFORE_RECENTRING = 1;
constexpr float LADDER_WIDTHS_PER_LEAD = 3.5f;
constexpr int SEMI_FINALS = 2, FINAL = 1;

bool IsOpponent(PersonalityType entrant, int offset) {
    const Personality* opponent = TournamentData::GetOpponent(offset);
    return opponent && opponent->type == entrant;
}

Vec2 PlaceOf(const TournamentCard& card) {
    return card.GetObject().LocalPosition();
}

Vec2 Between(const TournamentCard& card, const TournamentCard* other) {
    return other ? (PlaceOf(card) + PlaceOf(*other)) / 2.f : PlaceOf(card);
}

}  // namespace

ENGINE_REGISTER(TournamentCard);
ENGINE_REGISTER(TournamentLadder);

void TournamentCard::Describe(Schema<TournamentCard>& schema) {
    schema.Field("profileImage", &TournamentCard::profileImage)
        .Field("star", &TournamentCard::star)
        .Field("nameText", &TournamentCard::nameText);
}

void TournamentCard::Clear() {
    star->SetActive(false);
    nameText->SetText("");
    profileImage->SetEnabled(false);
    GetComponent<Animator>()->Play("Idle");
}

void TournamentCard::ShowPicture(const Sprite& picture, bool isPlayer) {
    profileImage->SetEnabled(true);
    profileImage->sprite = &picture;
    Object& object = profileImage->GetObject();
    const Vec3 place = object.LocalPosition();
    object.SetLocalPosition({place.x, isPlayer ? PLAYER_PICTURE_HEIGHT : 0, place.z});
    object.SetLocalScale(Vec2(isPlayer ? PLAYER_PICTURE_SCALE : 1));
}

void TournamentCard::Trigger(std::string_view mark) {
    GetComponent<Animator>()->SetTrigger(mark);
}

void TournamentLadder::Describe(Schema<TournamentLadder>& schema) {
    schema.Field("levelTitle", &TournamentLadder::levelTitle)
        .Field("levelDescription", &TournamentLadder::levelDescription)
        .Field("opponentName", &TournamentLadder::opponentName)
        .Field("opponentDescription", &TournamentLadder::opponentDescription)
        .Field("opponentProfileImage", &TournamentLadder::opponentProfileImage)
        .Field("continueText", &TournamentLadder::continueText)
        .Field("nextMatch", &TournamentLadder::nextMatch)
        .Field("crownToCollect", &TournamentLadder::crownToCollect)
        .Field("scrollRect", &TournamentLadder::scrollRect)
        .Field("gameLadderTransform", &TournamentLadder::gameLadderTransform)
        .Field("boundingBoxOfLadder", &TournamentLadder::boundingBoxOfLadder)
        .Field("tournamentMenu", &TournamentLadder::tournamentMenu)
        .Operation("PlayNextRound", &TournamentLadder::PlayNextRound)
        .Operation("ContinueIfTournamentFinished", &TournamentLadder::ContinueIfTournamentFinished)
        .Operation("Reset", &TournamentLadder::Reset)
        .Operation("Scroll", &TournamentLadder::Scroll)
        .Operation("OnBeginDrag", &TournamentLadder::OnBeginDrag)
        .Operation("OnEndDrag", &TournamentLadder::OnEndDrag);
}

void TournamentLadder::Check(Problems& problems) const {
    problems.RequireTerm(PLAY_TERM);
    problems.RequireTerm(CROWN_TERM);
    problems.Require(GetComponentsInChildren<TournamentCard>().size() == CARD_COUNT, "a ladder has 31 cards");
    for (const Object* asset : Templates::InFolder("Personalities")) {
        const Personality* persona = asset->GetComponent<Personality>();
        if (!persona || persona->type == PersonalityType::PLAYER) continue;
        const std::string name = Capitalised(EnumName(persona->type));
        problems.Require(FindProfilePicture(name) && FindFullFigure(name), name + " needs a portrait and a figure");
    }
    CheckTexts(problems);
}

// The next match's level and opponent, the button that goes on, and each entrant's name on every size of card.
void TournamentLadder::CheckTexts(Problems& problems) const {
    if (!levelTitle || !levelDescription || !opponentName || !opponentDescription) return;
    for (const TournamentData::LevelData& level : LoadCatalogue<TournamentData>("TournamentData"_template).levels) {
        levelTitle->CheckTerm(problems, level.levelTitle);
        levelDescription->CheckTerm(problems, level.levelDescription);
    }
    if (continueText) {
        continueText->CheckTerm(problems, PLAY_TERM);
        continueText->CheckTerm(problems, CROWN_TERM);
    }
    std::vector<const Text*> names;
    for (const TournamentCard* card : GetComponentsInChildren<TournamentCard>(Search::ALL)) {
        const auto isLike = [card](const Text* other) {
            return CheckedLayout::SizeOf(other->GetObject()) == CheckedLayout::SizeOf(card->nameText->GetObject()) &&
                   other->size == card->nameText->size;
        };
        if (card->nameText && std::ranges::none_of(names, isLike)) names.push_back(card->nameText);
    }
    for (const Object* asset : Templates::InFolder("Personalities")) {
        const Personality* persona = asset->GetComponent<Personality>();
        if (!persona) continue;
        for (const Text* name : names) name->CheckTerm(problems, persona->name);
        if (persona->type == PersonalityType::PLAYER) continue;
        opponentName->CheckTerm(problems, persona->name);
        opponentDescription->CheckTerm(problems, persona->description);
    }
}

void TournamentLadder::OnCreate() {
    scrollRect->onScrolled.Add(this, [this](Vec2) { Scroll(); });
}

void TournamentLadder::OnEnable() {
    FillTournamentLadder();
    CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
    CampaignData::Load();
    // Those of an earlier showing would mark this one's cards too soon.
    CancelCalls();
    CallAfter("AnimateCurrentRoundWinnersDelayed", HIGHLIGHT_TIME, [this] { AnimateCurrentRoundWinnersDelayed(); });
    CallAfter("AnimatePreviousRoundLoserDelayed", LOSER_TIME, [this] { AnimatePreviousRoundLoserDelayed(); });
    timeSinceScreenOpened = Time::UnscaledNow();
    MoveScreenToPlayer(1);
    continueText->SetTerm(TournamentData::HasWonTournament() ? CROWN_TERM : PLAY_TERM);
}

void TournamentLadder::FillTournamentLadder() {
    const std::vector<TournamentCard*> cards = gameLadderTransform->GetComponentsInChildren<TournamentCard>();
    playerCard = opponentCard = previousRoundCard = previousRoundOpponentCard = nullptr;
    winnerCard = cards.front();
    Log::Debug("Tournament Tier: {}", TournamentData::tier);

    std::size_t next = 0;
    for (int level = 0; level < std::ssize(TournamentData::tournamentTree); ++level) {
        for (const PersonalityType entrant : TournamentData::tournamentTree[level]) {
            TournamentCard& card = *cards.at(next++);
            card.Clear();
            if (level < TournamentData::tier) continue;
            ShowEntrant(card, entrant);
            MarkEntrant(card, entrant, level);
        }
    }
    DescribeNextMatch();
}

void TournamentLadder::ShowEntrant(TournamentCard& card, PersonalityType entrant) const {
    const auto& personas = TournamentData::data->personalities;
    if (const auto persona = personas.find(entrant); persona != personas.end()) {
        card.nameText->SetTerm(persona->second->name);
    }
    const bool isPlayer = entrant == PersonalityType::PLAYER;
    const std::string name = Capitalised(EnumName(entrant));
    const auto cached = tournamentMenu->avatars.find(name);
    const Sprite* picture = cached != tournamentMenu->avatars.end()
                                ? cached->second
                                : FindProfilePicture(isPlayer ? TournamentData::avatar : name);
    if (picture) card.ShowPicture(*picture, isPlayer);
}

void TournamentLadder::MarkEntrant(TournamentCard& card, PersonalityType entrant, int level) {
    const int tier = TournamentData::tier;
    const bool isPlayer = entrant == PersonalityType::PLAYER;
    const auto claimIfFirst = [&card](Ref<TournamentCard>& role, bool fits) {
        if (role || !fits) return false;
        role = &card;
        return true;
    };

    if (claimIfFirst(opponentCard, IsOpponent(entrant, 0)) || claimIfFirst(playerCard, isPlayer)) {
        card.star->SetActive(isPlayer);
        if (tier != TournamentData::FIRST_ROUND) card.Trigger("ToBeRevealed");
    }
    if (level <= tier) return;

    claimIfFirst(previousRoundOpponentCard, IsOpponent(entrant, 1));
    if (claimIfFirst(previousRoundCard, isPlayer)) {
        Log::Debug("Previous Round Card: {} {} {}", card.GetObject().name, level, tier);
    }
    if (tier > 0 && std::ranges::count(TournamentData::tournamentTree[tier], entrant) == 0) {
        card.Trigger("AlreadyEliminated");
    }
}

void TournamentLadder::DescribeNextMatch() {
    const Personality* opponent = TournamentData::GetOpponent();
    nextMatch->SetActive(opponent != nullptr);
    crownToCollect->SetActive(TournamentData::HasWonTournament());
    if (opponentFigure) opponentFigure->DestroyNow();
    if (!opponent) return;

    const TournamentData::LevelData& level = getLevelToLoad();
    levelTitle->SetTerm(level.levelTitle);
    levelDescription->SetTerm(level.levelDescription);
    opponentName->SetTerm(opponent->name);
    opponentDescription->SetTerm(opponent->description);
    const std::string name = Capitalised(EnumName(opponent->type));
    Log::Debug("{}Full", name);
    if (const Object* figure = FindFullFigure(name)) opponentFigure = &Instantiate(*figure, opponentProfileImage);
}

const TournamentData::LevelData& TournamentLadder::getLevelToLoad() {
    const int tier = TournamentData::tier;
    const std::vector<std::string>& names = TournamentData::roundLevels;
    Log::Debug("{} {}", tier, names.size());
    const auto* drawn = tier >= 0 && tier < std::ssize(names) ? TournamentData::GetLevelData(names[tier]) : nullptr;
    return drawn ? *drawn : Random().Pick(TournamentData::data->levels);
}

void TournamentLadder::AnimateCurrentRoundWinnersDelayed() {
    if (!GetObject().IsActive()) return;
    if (playerCard) playerCard->Trigger("Highlight");
    if (opponentCard) opponentCard->Trigger("Highlight");
}

void TournamentLadder::AnimatePreviousRoundLoserDelayed() {
    if (!GetObject().IsActive()) return;
    if (previousRoundOpponentCard) previousRoundOpponentCard->Trigger("Eliminated");
    SoundManager::PlayAtCamera("Eliminate"_sound, {.priority = 1, .group = SoundGroup::UI});
    CallAfter("Progress", WINNER_DELAY, [this] {
        if (previousRoundCard) previousRoundCard->Trigger("Progress");
    });
}

float TournamentLadder::SecondsShown() const {
    return Time::UnscaledNow() - timeSinceScreenOpened;
}

void TournamentLadder::OnFrame() {
    const bool isRevealing = SecondsShown() < REVEAL_END;
    scrollRect->interactable = !isRevealing;
    const bool isLeftAlone = !isDragging && Time::UnscaledNow() - lastDragTime > SECONDS_BEFORE_RECENTRING;
    if (isRevealing || isLeftAlone) MoveScreenToPlayer(RECENTRING_RATE);
}

void TournamentLadder::MoveScreenToPlayer(float rate) {
    if (!playerCard) return;
    const bool isOnLastResult = previousRoundCard && SecondsShown() < GLIDE_TIME;
    Vec2 target =
        isOnLastResult ? -Between(*previousRoundCard, previousRoundOpponentCard) : -Between(*playerCard, opponentCard);
    if (TournamentData::tier >= (isOnLastResult ? FINAL : SEMI_FINALS)) target.x -= LeadTowardsWinner();

    const float step = isOnLastResult ? 1 : SecondsShown() < REVEAL_END ? GLIDE_RATE : rate;
    const Vec3 place = gameLadderTransform->LocalPosition();
    gameLadderTransform->SetLocalPosition(Vec3(glm::mix(Vec2(place), target, step), place.z));
    scrollRect->SetNormalizedPosition(glm::clamp(scrollRect->NormalizedPosition(), 0.f, 1.f));
}

float TournamentLadder::LeadTowardsWinner() const {
    const Vec2 way = PlaceOf(*winnerCard) - PlaceOf(*playerCard);
    if (way == Vec2(0)) return 0;
    const float ladderWidth = boundingBoxOfLadder->LocalRect().Size().x;
    const float cardWidth = playerCard->GetObject().LocalRect().Size().x;
    return glm::normalize(way).x * (ladderWidth / LADDER_WIDTHS_PER_LEAD - cardWidth);
}

void TournamentLadder::Scroll() {
    lastDragTime = Time::UnscaledNow();
}

void TournamentLadder::OnBeginDrag() {
    isDragging = true;
    Scroll();
}

void TournamentLadder::OnEndDrag() {
    isDragging = false;
    Scroll();
}

void TournamentLadder::PlayNextRound() {
    Personality* opponent = TournamentData::GetOpponent();
    if (!opponent) return;
    Log::Debug("Load: {}", opponent->name);
    TournamentData::Load();
    const TournamentData::LevelData& level = getLevelToLoad();
    Game::levelToLoad = "Tournament/" + level.levelName;

    CampaignData::Reset();
    CampaignData::upgradePoints = level.upgradePoints;
    CampaignData::level = CampaignData::LAST_LEVEL;
    CampaignData::SetDifficulty(TournamentData::difficulty);
    CampaignData::Save();

    Game::personalityToLoad = opponent;
    LoadingScreen::LoadLevel(level.upgradePoints < 1 ? "Game"_scene : "Armory"_scene);
}

void TournamentLadder::ContinueIfTournamentFinished() {
    if (!TournamentData::HasWonTournament()) return;
    TournamentData::FinishTournament();
    LoadingScreen::LoadLevel("Tournament"_scene);
}

void TournamentLadder::Reset() {
    TournamentData::Reset();
    FillTournamentLadder();
}

}  // namespace game
