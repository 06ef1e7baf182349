/*
 * Runs a computer opponent in battle. `Init` merges the persona into the level's enemy side; after
 * that `OnFrame` steers one selected unit, says taunts and casts powers for that side. What it
 * says goes through `Say` to the HUD's speech bubble, where `PersonalityMessage` picks the
 * portrait and counts the seconds until it hides. The kinds of line are filed while the program's
 * statics are made, so that the content check can lay out each of them in the same bubble.
 */
#include "battle/personality.h"

#include "battle/asset_cache.h"
#include "battle/powers/spell.h"
#include "battle/team/team.h"
#include "battle/units/statue.h"
#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/hud/hud.h"

namespace game {
namespace {

using Skill = Personality::UserControlSkill;

constexpr float BADLY_DAMAGED = 0.4f, NEAR_THE_FRONT = 7, MESSAGE_SECONDS = 5;

float SecondsBetweenPicks(Skill skill) {
    switch (skill) {
        case Skill::LIMITED: return 60;
        case Skill::USES_IT_BUT_NOT_WELL: return 30;
        default: return 10;
    }
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// The persona plays the game's enemy team, so `OwnSide().enemyTeam` is the player's. Needs a
// running `Game`, which `OnFrame` checks first.
Team& OwnSide() {
    return *Game::instance->enemyTeam;
}

bool IsTutorialMessageShowing() {
    return Game::instance && Game::instance->tutorialMessage->IsActive();
}

/// The kinds of line that the speech bubble says, made on first use, since they are filed while the program's statics
/// are being made.
std::vector<Personality::Lines Personality::*>& KindsSaid() {
    static std::vector<Personality::Lines Personality::*> kinds;
    return kinds;
}

// No statue counts as undamaged. With a maximum of 1000, a health of 399 is badly damaged and 401
// is not.
bool IsBadlyDamaged(const Statue* statue) {
    return statue && statue->health < BADLY_DAMAGED * statue->maxHealth;
}

}  // namespace

ENGINE_REGISTER(Personality);
ENGINE_REGISTER(PersonalityMessage);

void Personality::SpecialAbilityConfig::Describe(Schema<SpecialAbilityConfig>& schema) {
    schema.Field("spell", &SpecialAbilityConfig::spell)
        .Field("timeToWaitBetweenCasts", &SpecialAbilityConfig::timeToWaitBetweenCasts)
        .AtLeast(0);
}

void Personality::Describe(Schema<Personality>& schema) {
    schema.Field("type", &Personality::type)
        .Field("userControlSkill", &Personality::userControlSkill)
        .Field("tier", &Personality::tier)
        .Field("rating", &Personality::rating)
        .Between(0, 10)
        .Term("name", &Personality::name)
        .Term("description", &Personality::description)
        .Field("statue", &Personality::statue)
        .Field("statueHealth", &Personality::statueHealth)
        .Field("startingGold", &Personality::startingGold)
        .Field("aiAttackMilitaryPopulationTarget", &Personality::aiAttackMilitaryPopulationTarget)
        .AtLeast(0)
        .Named("startingUnits", &Personality::startingUnits, UNIT_TEMPLATE)
        .Field("customUnits", &Personality::customUnits)
        .Field("buildTargets", &Personality::buildTargets)
        .Field("spawnGroups", &Personality::spawnGroups)
        .Field("desperationSpawnGroup", &Personality::desperationSpawnGroup)
        .Term("startOfBattle", &Personality::startOfBattle)
        .Term("whenUsingGlobalSpells", &Personality::whenUsingGlobalSpells)
        .Term("aiHasAdvantage", &Personality::aiHasAdvantage)
        .Term("aiHasJustLostAFairBitOfStatueHealth", &Personality::aiHasJustLostAFairBitOfStatueHealth)
        .Term("aiWon", &Personality::aiWon)
        .Term("aiLost", &Personality::aiLost)
        .Field("specialAbilities", &Personality::specialAbilities)
        .Field("smallProfilePicture", &Personality::smallProfilePicture)
        .Field("largeProfilePicture", &Personality::largeProfilePicture);
}

void Personality::Check(Problems& problems) const {
    problems.Require(statue && statue->GetComponent<Statue>(), "statue must name a statue's template");
    for (const SpecialAbilityConfig& ability : specialAbilities) {
        problems.Require(ability.spell != ShopData::Item::BASIC_LOOT_BOX, "a chest is not a power");
    }
}

// Health, gold, starting units and spawn groups add to what the level has: 500 gold and a
// persona's 200 make 700. The attack target, custom units and build targets replace the level's,
// even when the persona's are empty. A second call on the same level would add the first group
// again.
void Personality::Init(Level& level) {
    Log::Debug("Init the personality");
    Level::TeamVariables& side = level.enemyTeam;
    side.statueHealth += statueHealth;
    side.startingGold += startingGold;
    side.aiAttackMilitaryPopulationTarget = aiAttackMilitaryPopulationTarget;
    Append(side.startingUnits, startingUnits);
    side.customUnits = customUnits;
    side.buildTargets = buildTargets;
    Append(side.spawnGroups, spawnGroups);
    // Only the units are added; the rest of the level's group stays as it was.
    Append(level.desperationSpawnGroup.units, desperationSpawnGroup.units);
    // Counts as a cast at the start, so that each power waits its full time before its first use.
    for (SpecialAbilityConfig& ability : specialAbilities) ability.lastCastTime = Time::Now();
    timeBetweenUnitSelections = SecondsBetweenPicks(userControlSkill);
}

void Personality::OnFrame() {
    // Nothing happens while time stands still, without a game, or once a team has won.
    if (Time::Scale() == 0 || !Game::instance || Game::instance->winningTeam) return;
    UpdateUserControl();
    Taunt();
    CastPowers();
}

void Personality::Taunt() {
    // A line uses up its one turn only when it is due, so the greeting waits for the tutorial
    // message to close instead of being lost behind it.
    SayOnce<&Personality::startOfBattle>(hasSaidStartOfBattle, !IsTutorialMessageShowing());
    // The persona gloats over the player's statue and, below, laments its own.
    SayOnce<&Personality::aiHasAdvantage>(hasSaidAiWinning, IsBadlyDamaged(OwnSide().enemyTeam->statue));
    SayOnce<&Personality::aiHasJustLostAFairBitOfStatueHealth>(hasSaidAiLosing, IsBadlyDamaged(OwnSide().statue));
}

void Personality::CastPowers() {
    Team& side = OwnSide();
    for (SpecialAbilityConfig& ability : specialAbilities) {
        if (Time::Now() - ability.lastCastTime <= ability.timeToWaitBetweenCasts) continue;
        const Spell* power = AssetCache::GetSpellPrefab(ability.spell);
        // The template itself is asked, since no copy of the power exists before the cast.
        if (!power || side.IsSpellActive(ability.spell) || !power->AiShouldCast(side)) continue;
        Spell::Cast(ability.spell, side);
        // The wait starts again only after a real cast; a power that was held back is asked again
        // on the next frame.
        ability.lastCastTime = Time::Now();
        Say<&Personality::whenUsingGlobalSpells>();
    }
}

void Personality::Say(const Lines& lines) {
    Object* bubble = Hud::instance ? Hud::instance->personalityMessage.Get() : nullptr;
    if (lines.empty() || !bubble) return;
    // Switching off and on runs `OnEnable` even when the bubble is already showing, so a new line
    // gets its full time.
    bubble->SetActive(false);
    bubble->SetActive(true);
    Text* text = bubble->GetComponentInChildren<Text>(Search::ALL);
    if (!text) return Log::Debug("Personality saying messed up");
    text->SetTerm(CosmeticRandom().Pick(lines));
}

bool Personality::FileSaidInBubble(Lines Personality::*kind) {
    // A kind filed twice is kept once. The answer is there only to give `isFiled` something to be
    // initialised with.
    if (std::ranges::find(KindsSaid(), kind) == KindsSaid().end()) KindsSaid().push_back(kind);
    return true;
}

const std::vector<Personality::Lines Personality::*>& Personality::KindsSaidInBubble() {
    return KindsSaid();
}

void Personality::CheckLinesIn(Problems& problems, const Text& shown, Lines Personality::*kind) {
    // Goes through the templates of all personas, not just the level's opponent, since any of them
    // may speak in this bubble.
    for (const Object* asset : Templates::InFolder("Personalities")) {
        const auto* persona = asset->GetComponent<Personality>();
        if (!persona) continue;
        for (const std::string& line : persona->*kind) shown.CheckTerm(problems, line);
    }
}

void Personality::ShowPortraitAmong(const Object& portraits) const {
    for (Object* portrait : portraits.Children())
        portrait->SetActive(LowerCase(portrait->name) == LowerCase(EnumName(type)));
}

void Personality::UpdateUserControl() {
    Team& side = OwnSide();
    if (const Unit* unit = side.UnitSelected()) {
        // A hurt unit is let go so that it is no longer steered, except while the side attacks; a
        // dead one is let go in any stance.
        const bool isTooHurtToSkirmish = side.stance != Team::Stance::ATTACK &&
                                         unit->health / unit->maxHealth < unit->healthPercentageToSkirmishUntil;
        if (unit->IsDead() || isTooHurtToSkirmish) side.SetUnitSelected(nullptr);
    }
    // Called for its effect alone: it brings `wasInPassiveMode` up to this frame, and the choice
    // below reads that.
    IsInPassiveMode();
    if (side.units.empty() || Time::Now() <= timeOfNextUserControlAction) return;
    if (!wasInPassiveMode) {
        PickAnAttackingUnitToControl();
    } else if (userControlSkill != Skill::LIMITED) {
        PickAMinerToControl();
    } else {
        // A LIMITED persona steers no miners. The timer is left as it is, so once it has run out,
        // the first frame without barricades can pick a fighter at once.
        return;
    }
    // A PRO's 10 seconds become 5 to 15, and a LIMITED persona's 60 become 30 to 90. The wait
    // starts again even when no unit was eligible.
    timeOfNextUserControlAction = Time::Now() + timeBetweenUnitSelections * Random().Range(0.5f, 1.5f);
}

bool Personality::IsInPassiveMode() {
    const bool isPassive = !Game::instance->barricades.empty();
    // The flag starts out true, so a battle that opens without barricades counts as a change and
    // gets its first pick early.
    if (isPassive != wasInPassiveMode) RefreshAiTimer();
    wasInPassiveMode = isPassive;
    return false;
}

void Personality::RefreshAiTimer() {
    const float soon = Time::Now() + timeBetweenUnitSelections * Random().Range(0.f, 0.5f);
    // The pick only ever moves closer. With 10 seconds between picks the new time is at most 5
    // away, and a pick already due in 2 is not put off by a draw of 4.
    timeOfNextUserControlAction = std::min(timeOfNextUserControlAction, soon);
}

void Personality::PickAMinerToControl() {
    ControlOneOf([](const Unit& unit) { return unit.type == UnitType::MINER; });
}

void Personality::PickAnAttackingUnitToControl() {
    const Unit* front = OwnSide().mostForwardUnit;
    // Without a foremost unit there is nothing to measure from, and the selection stays.
    if (!front) return;
    ControlOneOf([front](const Unit& unit) {
        // Counts units ahead and behind alike: with the front at 20, those between 13 and 27
        // qualify, ends excluded.
        return unit.IsMilitaryUnit() && std::abs(unit.X() - front->X()) < NEAR_THE_FRONT;
    });
}

void Personality::ControlOneOf(const std::function<bool(const Unit&)>& isEligible) {
    listOfEligableUnits.clear();
    for (Unit* unit : OwnSide().units) {
        if (isEligible(*unit)) listOfEligableUnits.emplace_back(unit);
    }
    // An empty list leaves the present selection alone instead of clearing it. The pick may fall
    // on the unit already selected.
    if (!listOfEligableUnits.empty()) OwnSide().SetUnitSelected(Random().Pick(listOfEligableUnits));
}

void PersonalityMessage::Describe(Schema<PersonalityMessage>& schema) {
    schema.Field("personalityImages", &PersonalityMessage::personalityImages)
        .Field("contents", &PersonalityMessage::contents);
}

void PersonalityMessage::CheckLines(Problems& problems, const Object& bubble) {
    const Text* line = bubble.GetComponentInChildren<Text>(Search::ALL);
    if (!line) return;
    for (const auto kind : Personality::KindsSaidInBubble()) Personality::CheckLinesIn(problems, *line, kind);
}

void PersonalityMessage::OnEnable() {
    t = 0;
    const Personality* persona = Level::instance ? Level::instance->personality.Get() : nullptr;
    // Without a level or a persona the portraits stay as they were.
    if (persona) persona->ShowPortraitAmong(*personalityImages);
}

void PersonalityMessage::OnFrame() {
    const bool isWaiting = IsTutorialMessageShowing();
    contents->SetActive(!isWaiting);
    // The seconds stand still while the tutorial message shows: a bubble covered after 2 seconds
    // still has 3 left when it comes back.
    if (isWaiting) return;
    t += Time::Delta();
    if (t > MESSAGE_SECONDS) GetObject().SetActive(false);
}

}  // namespace game
