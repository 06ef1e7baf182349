/*
 * Keeps the player's tournament progress in static members, stores it as one record, and answers
 * questions about rounds, waiting times, crowns and avatars. Content comes from Catalogue, which
 * loads on first use; progress comes from Load, which the methods that change it reach through
 * LoadOnce before they touch a member and then Save. A tournament runs from StartTournament
 * through ProgressToNextRound, which lowers `tier`, to FinishTournament, which awards the crown
 * and starts the wait. GetTournamentState derives the current stage from the flags and the finish
 * time.
 */
#include "progress/tournament/tournament_data.h"

#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "engine/text/translations.h"
#include "progress/achievements_data.h"
#include "progress/campaign_data.h"
#include "progress/catalogue.h"
#include "progress/record.h"
#include "services/analytics/brindak_analytics.h"

namespace game {
namespace {

using Achievement = AchievementsData::AchievementType;
using AvatarType = TournamentData::AvatarType;
using Bracket = std::vector<std::vector<PersonalityType>>;

constexpr const char* KEY = "tournament";
constexpr int LOWEST_TIER = -1;
constexpr int SECONDS_PER_GEM = 60;
// Far below the 64-bit limit, so adding SECONDS_TO_WAIT to a stored time cannot overflow.
constexpr std::int64_t LATEST_TIME = std::int64_t{1} << 40;
/// By tier.
constexpr std::array ROUND_TERMS{"Finished"_term, "Finals"_term, "Semi Finals"_term, "Quater Finals"_term,
                                 "First Round"_term};

/// An achievement and the analytics event that goes with it.
struct Honour {
    Achievement achievement;
    const char* event;

    void Award() const {
        AchievementsData::Unlock(achievement);
        BrindakAnalytics::ReportEvent(event);
    }
};

struct Avatar {
    std::string_view name;
    AvatarType type;
    const char* selectEvent;
    GameEvent selectCounter;
    std::optional<Honour> unlock{};
};

// plain string: the avatars' names, which their entries in content and their pictures go by
constexpr Avatar AVATARS[] = {
    {"Miner", AvatarType::MINER, "Avatar Miner Select", GameEvent::AVATAR_MINER},
    {"Zudireduve", AvatarType::ZUDIREDUVE, "Avatar Zudireduve Select", GameEvent::AVATAR_ZUDIREDUVE},
    {"Derodare", AvatarType::DERODARE, "Avatar Derodare Select", GameEvent::AVATAR_DERODARE,
     Honour{Achievement::UNLOCK_DERODARE_AVATAR, "Unlock Derodare Avatar"}},
    {"Voridada", AvatarType::VORIDADA, "Avatar Voridada Select", GameEvent::AVATAR_VORIDADA,
     Honour{Achievement::UNLOCK_VORIDADA_AVATAR, "Unlock Voridada Avatar"}},
    {"Razereva", AvatarType::RAZEREVA, "Avatar Razereva Select", GameEvent::AVATAR_RAZEREVA,
     Honour{Achievement::UNLOCK_RAZEREVA_AVATAR, "Unlock Razereva Avatar"}},
    {"Giant", AvatarType::GIANT, "Avatar Giant Select", GameEvent::AVATAR_GIANT,
     Honour{Achievement::UNLOCK_GIANT_AVATAR, "Unlock Giant Avatar"}},
};
constexpr Honour ALL_AVATARS{Achievement::UNLOCK_ALL_AVATARS, "Unlock All Avatars"};

struct Crown {
    // Points at one of the static counters, so AwardCrown can raise the right one by looking up
    // the row.
    int* count;
    Honour honour;
};

/// By difficulty.
constexpr Crown CROWNS[] = {
    {&TournamentData::crownsNormal, {Achievement::WIN_NORMAL_CROWN, "Win Normal Crown"}},
    {&TournamentData::crownsHard, {Achievement::WIN_HARD_CROWN, "Win Hard Crown"}},
    {&TournamentData::crownsInsane, {Achievement::WIN_INSANE_CROWN, "Win Insane Crown"}},
};

const Avatar* FindAvatar(std::string_view name) {
    const Avatar* found = std::ranges::find(AVATARS, name, &Avatar::name);
    return found == std::end(AVATARS) ? nullptr : found;
}

void AwardCrown(int difficulty, const std::vector<TournamentData::AvatarData>& avatars) {
    BrindakAnalytics::ReportEvent("Win Tournament");
    // StartTournament keeps the difficulty just as it is given, so it is held to the rows of the
    // table here.
    const Crown& crown = CROWNS[Clamp(difficulty, CampaignData::NORMAL, CampaignData::INSANE)];
    ++*crown.count;
    crown.honour.Award();

    bool areAllUnlocked = true;
    for (const TournamentData::AvatarData& entry : avatars) {
        const Avatar* known = FindAvatar(entry.name);
        // The new crown is already in the total: with two crowns before this win, an avatar that
        // requires three is unlocked now.
        if (entry.crownsRequired > TournamentData::TotalCrowns()) {
            areAllUnlocked = false;
        } else if (known && known->unlock) {
            known->unlock->Award();
        }
    }
    if (areAllUnlocked) ALL_AVATARS.Award();
}

std::int64_t ParseTime(const std::string& text) {
    // Text that is no number, or a negative one, becomes 0: a finish so long ago that no wait is
    // left.
    return Clamp<std::int64_t>(ParseInteger<std::int64_t>(text).value_or(0), 0, LATEST_TIME);
}

Bracket ReadBracket(const Record& ladder) {
    Bracket bracket;
    for (const Record& level : ladder.Elements()) {
        auto& entrants = bracket.emplace_back();
        for (const std::string& name : level.Strings()) {
            // An unknown name turns into FILLER, so a persona that is gone from the enum does not
            // cost the player the bracket. If the player's own name is unreadable, IsSound turns
            // the bracket down.
            entrants.push_back(TournamentData::personalityTypeFromString(name));
        }
    }
    return bracket;
}

/// Each level is twice as wide as the one above it, and holds the player once.
bool IsSound(const Bracket& bracket) {
    // The widths must run 1, 2, 4, 8, 16. GetOpponent counts on this, since it pairs neighbours
    // and looks for the player in the level.
    std::size_t width = 1;
    for (const auto& entrants : bracket) {
        if (entrants.size() != width || std::ranges::count(entrants, PersonalityType::PLAYER) != 1) return false;
        width *= 2;
    }
    return bracket.size() == TournamentData::NUM_ROUNDS;
}

}  // namespace

ENGINE_REGISTER(TournamentData);

void TournamentData::AvatarData::Describe(Schema<AvatarData>& schema) {
    schema.Field("crownsRequired", &AvatarData::crownsRequired)
        .AtLeast(0)
        .Term("name", &AvatarData::name)
        .Term("description", &AvatarData::description);
}

void TournamentData::LevelData::Describe(Schema<LevelData>& schema) {
    schema.Term("levelTitle", &LevelData::levelTitle)
        .Field("levelName", &LevelData::levelName)
        .Field("upgradePoints", &LevelData::upgradePoints)
        .AtLeast(0)
        .Term("levelDescription", &LevelData::levelDescription);
}

void TournamentData::Describe(Schema<TournamentData>& schema) {
    schema.Field("avatars", &TournamentData::avatars).Field("levels", &TournamentData::levels);
}

void TournamentData::Check(Problems& problems) const {
    for (const char* term : ROUND_TERMS) problems.RequireTerm(term);
    for (const Avatar& known : AVATARS) {
        problems.Require(std::ranges::count(avatars, known.name, &AvatarData::name) == 1,
                         fmt::format("the avatar {} needs one entry", known.name));
    }
    CheckBracketContent(problems, levels);
}

TournamentData& TournamentData::Catalogue() {
    // This loads content only and does not read the record, so a lookup in the catalogue leaves
    // crowns and bracket as they are.
    if (!data) {
        data = &LoadCatalogue<TournamentData>("TournamentData"_template);
        data->personalities = LoadPersonalities();
    }
    return *data;
}

void TournamentData::LoadOnce() {
    if (!isLoaded) Load();
}

void TournamentData::Load() {
    Catalogue();
    // Set before the bracket is examined: GenerateTournament calls LoadOnce, which would otherwise
    // come back here without end.
    isLoaded = true;
    const Record record = Record::Load(KEY);
    Log::Debug("Load: {}", record.Text());

    // A field that the record does not give keeps its value in memory. `tier` starts out as 5, one
    // past the first round, so it is brought down to 4.
    tier = record["tier"].Int(LOWEST_TIER, FIRST_ROUND).value_or(std::min(tier, FIRST_ROUND));
    crownsNormal = record["crownsNormal"].Int().value_or(crownsNormal);
    crownsHard = record["crownsHard"].Int().value_or(crownsHard);
    crownsInsane = record["crownsInsane"].Int().value_or(crownsInsane);
    avatar = record["avatar"].String().value_or(avatar);
    difficulty = record["difficulty"].Int(CampaignData::NORMAL, CampaignData::INSANE).value_or(difficulty);
    shouldShowWinLoss = record["shouldShowWinLoss"].Flag().value_or(shouldShowWinLoss);
    hasStarted = record["hasStarted"].Flag().value_or(hasStarted);
    if (const Record finish = record["lastTournamentFinishTime"]) {
        lastTournamentFinishTime = ParseTime(finish.String().value_or(""));
    }

    const Record storedLevels = record["roundLevels"];
    if (storedLevels) Log::Debug("LOAD ROUND levels: {}", storedLevels.Text());
    roundLevels = storedLevels.Strings();
    tournamentTree = ReadBracket(record["tournamentLadder"]);
    // This has to follow the fields above, because GenerateTournament saves the whole record:
    // crowns not yet read would be overwritten. It also puts the player back in the first round.
    if (roundLevels.size() != NUM_ROUNDS || !IsSound(tournamentTree)) return GenerateTournament();
    // A round's name becomes the path of a template, so only those of the catalogue will do. One that it no longer
    // holds gives way to one that it does, rather than costing the player the rounds won. The choice is saved, so
    // that the ladder names the level that is played, now and after a restart.
    bool isReplaced = false;
    for (std::string& levelName : roundLevels) {
        // With no levels in the catalogue there is nothing to pick from, so the name stays. A pick
        // may repeat the level of another round.
        if (GetLevelData(levelName) || data->levels.empty()) continue;
        levelName = Random().Pick(data->levels).levelName;
        isReplaced = true;
    }
    if (isReplaced) Save();
}

void TournamentData::Save() {
    std::vector<std::vector<std::string>> ladder;
    for (const auto& entrants : tournamentTree) {
        auto& names = ladder.emplace_back();
        // Stored as names, not numbers, so a reordered enum still reads back correctly through
        // personalityTypeFromString.
        for (PersonalityType entrant : entrants) names.push_back(EnumName(entrant));
    }
    for (const std::string& levelName : roundLevels) Log::Debug("{}", levelName);

    const Record record = Record::Of({{"tier", tier},
                                      {"crownsNormal", crownsNormal},
                                      {"crownsHard", crownsHard},
                                      {"crownsInsane", crownsInsane},
                                      {"avatar", avatar},
                                      {"difficulty", difficulty},
                                      {"shouldShowWinLoss", shouldShowWinLoss},
                                      {"hasStarted", hasStarted},
                                      {"lastTournamentFinishTime", std::to_string(lastTournamentFinishTime)},
                                      {"tournamentLadder", ladder},
                                      {"roundLevels", roundLevels}});
    record.StoreAs(KEY);
    Log::Debug("{}", record.Text());
    Store::Flush();
}

void TournamentData::StartTournament(int chosenDifficulty) {
    // Loading comes first, since a later load would put the stored values back over the two set
    // here. GenerateTournament does the saving.
    LoadOnce();
    hasStarted = true;
    difficulty = chosenDifficulty;
    GenerateTournament();
}

// `tier` and the bracket stay as they are, so the same round is played again. The finish time
// stays too, but GetTournamentState looks at hasStarted before it looks at the wait.
void TournamentData::ContinueTournament() {
    LoadOnce();
    hasStarted = true;
    shouldShowWinLoss = false;
    Save();
}

void TournamentData::ProgressToNextRound() {
    LoadOnce();
    Log::Debug("Progress to next round: {}", tier);
    // Rounds run from 4 to 1, and the step from 1 to 0 wins the tournament. A further call stops
    // at -1, which still counts as won.
    tier = std::max(LOWEST_TIER, tier - 1);
    Save();
}

void TournamentData::FinishTournament() {
    LoadOnce();
    Log::Debug("Finish Tournament");
    // A second call finds hasStarted cleared, so it neither gives another crown nor restarts the
    // wait. A lost tournament starts the wait as well. `tier` is left alone, so HasWonTournament
    // still tells the outcome afterwards.
    if (hasStarted) {
        if (HasWonTournament()) AwardCrown(difficulty, Catalogue().avatars);
        lastTournamentFinishTime = UnixTimeNow();
        shouldShowWinLoss = true;
    }
    hasStarted = false;
    Save();
}

TournamentData::STATE TournamentData::GetTournamentState() {
    // The result goes first: once FinishTournament has run, the wait is on as well and would hide
    // it.
    if (shouldShowWinLoss) return STATE::WIN_LOSS;
    if (hasStarted) return STATE::IN_PROGRESS;
    return SecondsToWait() == 0 ? STATE::READY_TO_START : STATE::WAITING;
}

std::int64_t TournamentData::UnixTimeNow() {
    return static_cast<std::int64_t>(WallClock::UtcSeconds());
}

int TournamentData::SecondsToWait() {
    const std::int64_t left = lastTournamentFinishTime + SECONDS_TO_WAIT - UnixTimeNow();
    // If the clock has been set back to before the finish, the wait is still no longer than the
    // full 10800 seconds. Normally, 1000 seconds after the finish, 9800 are left.
    return static_cast<int>(Clamp<std::int64_t>(left, 0, SECONDS_TO_WAIT));
}

int TournamentData::GemCostToSkip() {
    // Rounds down: the full wait costs 180 gems, 9800 seconds cost 163, and the last 59 seconds
    // cost nothing.
    return SecondsToWait() / SECONDS_PER_GEM;
}

void TournamentData::SkipWaiting() {
    LoadOnce();
    // Moves the finish back by a whole wait, so that SecondsToWait gives 0. No gems are taken
    // here.
    lastTournamentFinishTime = UnixTimeNow() - SECONDS_TO_WAIT;
    Save();
}

std::span<const char* const> TournamentData::RoundTerms() {
    return ROUND_TERMS;
}

std::string TournamentData::GetTournamentRound() {
    // Guards the index into the five terms: `tier` is 5 before the first load and can fall to -1.
    return tier < 0 || tier > FIRST_ROUND ? "" : Translations::Get(ROUND_TERMS[tier]);
}

const TournamentData::LevelData* TournamentData::GetLevelData(std::string_view levelName) {
    const auto found = std::ranges::find(Catalogue().levels, levelName, &LevelData::levelName);
    return found == data->levels.end() ? nullptr : &*found;
}

int TournamentData::TotalCrowns() {
    return crownsNormal + crownsHard + crownsInsane;
}

std::vector<std::string_view> TournamentData::AvatarNames() {
    std::vector<std::string_view> names;
    for (const Avatar& known : AVATARS) names.emplace_back(known.name);
    return names;
}

const TournamentData::AvatarData* TournamentData::GetAvatarData(std::string_view name) {
    const std::vector<AvatarData>& all = Catalogue().avatars;
    Log::Debug("Get avatar data for: {} {}", name, all.size());
    const auto found = std::ranges::find(all, name, &AvatarData::name);
    return found == all.end() ? nullptr : &*found;
}

bool TournamentData::IsAvatarUnlocked(std::string_view name) {
    return std::ranges::any_of(Catalogue().avatars, [name](const AvatarData& entry) {
        // The crowns are taken from memory without loading. They start at 0, so before the first
        // Load only avatars that require none count as unlocked.
        return entry.name == name && entry.crownsRequired <= TotalCrowns();
    });
}

void TournamentData::SetAvatar(const std::string& name) {
    LoadOnce();
    if (!GetAvatarData(name)) {
        Log::Debug("Avatar set failed");
        return;
    }
    avatar = name;
    // An entry of the catalogue that AVATARS does not list is still kept and saved, but it reports
    // no event and GetAvatarType gives NONE for it.
    if (const Avatar* known = FindAvatar(name)) BrindakAnalytics::ReportEvent(known->selectEvent, known->selectCounter);
    Save();
}

AvatarType TournamentData::GetAvatarType() {
    const Avatar* known = FindAvatar(avatar);
    return known ? known->type : AvatarType::NONE;
}

PersonalityType TournamentData::personalityTypeFromString(std::string_view name) {
    // CheckBracketContent demands a persona of the type FILLER, so that GetOpponent has one to
    // find for this fallback.
    return EnumFromName<PersonalityType>(name).value_or(PersonalityType::FILLER);
}

}  // namespace game
