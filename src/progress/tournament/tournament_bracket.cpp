/*
 * Draws a tournament's bracket and levels, and finds the player's opponent in it.
 * GenerateTournament sorts the catalogue's personas into Entrants and, if there are enough of them
 * and of levels, has DrawRoundLevels and DrawBracket fill roundLevels and tournamentTree, then
 * saves. GetOpponent later reads that tree at the round given by `tier`. CheckBracketContent puts
 * the same count to the content, so a shortage shows up there before a draw meets it.
 */
#include <fmt/ranges.h>

#include <deque>

#include "battle/personality.h"
#include "engine/content/blueprint.h"
#include "engine/content/problems.h"
#include "progress/tournament/tournament_data.h"

namespace game {
namespace {

using Personas = std::map<PersonalityType, Ref<Personality>>;
using Tier = PersonalityTier;

/// From the final down to the first round: the player's opponents, and also the named personas whom others beat.
constexpr std::array RIVAL_TIERS{Tier::TOP, Tier::MID, Tier::MID, Tier::BOTTOM};
// The matches without the player need 0 + 1 + 3 + 7 = 11 losers over the four rounds; four of
// these are named personas, which leaves seven.
constexpr int FILLERS_NEEDED = 7;

bool IsFiller(PersonalityType type) {
    return EnumName(type).starts_with("FILLER");
}

/// The personas that a bracket is drawn from.
struct Entrants {
    explicit Entrants(const Personas& personas) {
        for (const auto& [type, persona] : personas) {
            if (type != PersonalityType::PLAYER) (IsFiller(type) ? fillers : named).push_back(persona);
        }
    }

    bool CanFillABracket() const {
        const auto hasEnough = [this](Tier tier) {
            // Twice, because each entry of RIVAL_TIERS uses up two personas: one to meet the
            // player and one for the queue of losers. MID is listed twice, so it needs four.
            return std::ranges::count(named, tier, &Personality::tier) >= 2 * std::ranges::count(RIVAL_TIERS, tier);
        };
        return std::ssize(fillers) >= FILLERS_NEEDED && std::ranges::all_of(RIVAL_TIERS, hasEnough);
    }

    // Needs a persona of the tier still in `named`, so CanFillABracket must have held before the
    // draw began.
    PersonalityType TakeNamed(Tier tier) { return TournamentData::GetAndRemovePersonalityOfTier(tier, named)->type; }

    std::vector<Personality*> named, fillers;
};

std::vector<std::string> DrawRoundLevels(const std::vector<TournamentData::LevelData>& levels) {
    std::vector<std::string> names;
    for (const TournamentData::LevelData& level : levels) names.push_back(level.levelName);
    names = Random().Shuffled(names);
    // Keeps one name for each `tier` from 0 to 4. Fewer than five levels would be padded with
    // empty names, so the caller counts them first.
    names.resize(TournamentData::NUM_ROUNDS);
    return names;
}

/// Builds the tree from the winner down, giving each entrant of a level someone to have beaten in the next.
std::vector<std::vector<PersonalityType>> DrawBracket(Entrants entrants) {
    entrants.named = Random().Shuffled(entrants.named);
    std::deque<PersonalityType> losers;
    for (const Personality* filler : Random().Shuffled(entrants.fillers)) losers.push_back(filler->type);
    // Pushing to the front turns the order round: the queue begins BOTTOM, MID, MID, TOP, then
    // come the fillers. Level 2 takes one loser, level 3 takes three and the first round takes
    // seven, so the fillers all fall in the first round.
    for (Tier tier : RIVAL_TIERS) losers.push_front(entrants.TakeNamed(tier));

    std::vector<std::vector<PersonalityType>> tree{{PersonalityType::PLAYER}};
    for (Tier rivalTier : RIVAL_TIERS) {
        std::vector<PersonalityType> level;
        for (PersonalityType winner : tree.back()) {
            const bool isPlayer = winner == PersonalityType::PLAYER;
            const PersonalityType loser = isPlayer ? entrants.TakeNamed(rivalTier) : losers.front();
            if (!isPlayer) losers.pop_front();
            // Only the order within the pair is random. The two stay neighbours, at an even index
            // and the odd one after it, as GetOpponent expects.
            const bool isWinnerFirst = Random().Chance(0.5f);
            level.push_back(isWinnerFirst ? winner : loser);
            level.push_back(isWinnerFirst ? loser : winner);
        }
        tree.push_back(std::move(level));
    }
    return tree;
}

}  // namespace

Personas TournamentData::LoadPersonalities() {
    Personas personas;
    for (const Object* asset : Templates::InFolder("Personalities")) {
        if (Personality* persona = asset->GetComponent<Personality>()) personas[persona->type] = persona;
    }
    return personas;
}

void TournamentData::CheckBracketContent(Problems& problems, const std::vector<LevelData>& levels) {
    problems.Require(std::ssize(levels) >= NUM_ROUNDS, "a tournament needs five levels");
    for (const LevelData& level : levels) {
        problems.RequireName(Templates::Find("Levels/Tournament/" + level.levelName) != nullptr, "tournament level",
                             level.levelName);
    }
    // The rounds are drawn from the entries, so a level given twice may be played twice in one bracket, and one that
    // has no entry is never played.
    std::vector<std::pair<std::string, std::vector<std::string>>> entriesOf;
    for (const std::string& name : ListContent("templates/Levels/Tournament")) {
        if (Blueprint::IsBase(name)) continue;
        // The reference holds only until the next emplace_back. A level named by entries 1 and 3
        // gathers "levels[1]" and "levels[3]"; one without an entry keeps an empty list.
        std::vector<std::string>& entries = entriesOf.emplace_back(name, std::vector<std::string>()).second;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i].levelName == name) entries.push_back(fmt::format("levels[{}]", i));
        }
    }
    if (const std::string wrong = Problems::SayEachOnce(entriesOf); !wrong.empty())
        problems.Add(Problem{.field = "levels", .detail = "each tournament level has one entry: " + wrong});
    const Personas personas = LoadPersonalities();
    problems.Require(Entrants(personas).CanFillABracket(),
                     "a bracket needs 2 TOP, 4 MID and 2 BOTTOM named personas, and 7 fillers");
    // The count above takes every type whose name begins with FILLER, but FILLER itself must exist
    // too: personalityTypeFromString returns it for unknown names, and GetOpponent may then look
    // it up.
    for (PersonalityType type : {PersonalityType::PLAYER, PersonalityType::FILLER}) {
        problems.Require(personas.contains(type), "there is no persona of the type " + EnumName(type));
    }
    for (const auto& [type, persona] : personas) {
        problems.Require(persona->statue != nullptr, "the persona " + EnumName(type) + " needs a statue");
    }
}

void TournamentData::GenerateTournament() {
    LoadOnce();
    tournamentTree.clear();
    roundLevels.clear();
    tier = FIRST_ROUND;
    const Entrants entrants(Catalogue().personalities);
    // When this fails, the emptied bracket is what gets saved; the next Load finds it unsound and
    // tries to draw again.
    if (std::ssize(data->levels) >= NUM_ROUNDS && entrants.CanFillABracket()) {
        roundLevels = DrawRoundLevels(data->levels);
        tournamentTree = DrawBracket(entrants);
    } else {
        Log::Warning("There are too few levels or personas for a tournament");
    }
    Save();
}

Personality* TournamentData::GetAndRemovePersonalityOfTier(PersonalityTier wanted, std::vector<Personality*>& list) {
    const auto found = std::ranges::find(list, wanted, &Personality::tier);
    if (found == list.end()) return nullptr;
    Personality* persona = *found;
    list.erase(found);
    return persona;
}

Personality* TournamentData::GetOpponent(int offset) {
    const int round = tier + offset;
    if (round <= 0 || round >= std::ssize(tournamentTree)) return nullptr;
    const std::vector<PersonalityType>& entrants = tournamentTree[round];
    const std::size_t player = std::ranges::find(entrants, PersonalityType::PLAYER) - entrants.begin();
    // Flipping the lowest bit gives the other half of a pair: 4 and 5 swap, and so do 6 and 7. If
    // the player is not in the level, the index is past the end and the next line returns none.
    const std::size_t opponent = player ^ 1;
    if (std::max(player, opponent) >= entrants.size()) return nullptr;
    const auto found = Catalogue().personalities.find(entrants[opponent]);
    return found == data->personalities.end() ? nullptr : found->second.Get();
}

}  // namespace game
