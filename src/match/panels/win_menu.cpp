/*
 * Fills in and checks the parts of the win screen that depend on who was beaten and on the kind of
 * battle. Opening the screen asks for ads, while the remaining methods wait for a caller to choose
 * a portrait, an admission or the night layout. Admissions go into winMessageText, the same text
 * against which Check measures every candidate message.
 */
#include "match/panels/win_menu.h"

#include <fmt/core.h>
#include "battle/personality.h"

#include "engine/content/schema.h"
#include "engine/text/translations.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/levels/level.h"
#include "match/levels/level_templates.h"
#include "services/ads/ad_helper.h"

namespace game {
namespace {

/// The persona's lines that the screen shows when the persona is beaten.
constexpr Personality::Lines Personality::*ADMISSIONS = &Personality::aiLost;

}  // namespace

ENGINE_REGISTER(WinMenu);

void WinMenu::Describe(Schema<WinMenu>& schema) {
    schema.Field("gemsText", &WinMenu::gemsText)
        .Field("winMessageText", &WinMenu::winMessageText)
        .Field("timeText", &WinMenu::timeText)
        .Field("tournamentModeProfiles", &WinMenu::tournamentModeProfiles)
        .Field("titleText", &WinMenu::titleText)
        .Field("endlessBackground", &WinMenu::endlessBackground)
        .Field("standardBackground", &WinMenu::standardBackground)
        .Field("gemsEndlessText", &WinMenu::gemsEndlessText)
        .Field("gemLandingPad", &WinMenu::gemLandingPad)
        .Field("gemLandingPadTournament", &WinMenu::gemLandingPadTournament);
}

void WinMenu::OnStart() {
    ADHelper::ShowInter();
    ADHelper::ShowBanner();
}

// Without a persona every picture is hidden; otherwise the persona itself picks its portrait among
// the children.
void WinMenu::ShowProfileOf(const Personality* persona) {
    if (persona) return persona->ShowPortraitAmong(*tournamentModeProfiles);
    for (Object* picture : tournamentModeProfiles->Children()) picture->SetActive(false);
}

// Uses the same ADMISSIONS member as ShowAdmissionOf, so the lines checked here are those that can
// be shown. A menu without a message text has nothing to measure.
void WinMenu::Check(Problems& problems) const {
    if (!winMessageText) return;
    for (const auto& [path, level] : LevelTemplates()) winMessageText->CheckTerm(problems, level->winMessage);
    Personality::CheckLinesIn(problems, *winMessageText, ADMISSIONS);
    // As many as a long night's fighting brings.
    winMessageText->CheckTexts(problems, "a night's kills",
                               [](std::string_view code) { return NightsKills(999, 99999, code); });
}

// A persona without lines leaves the message as it was, and Pick never gets an empty list.
void WinMenu::ShowAdmissionOf(const Personality& persona) {
    const Personality::Lines& lines = persona.*ADMISSIONS;
    if (!lines.empty()) winMessageText->SetTerm(CosmeticRandom().Pick(lines));
}

// Takes the language as a parameter so that Check can lay the text out in languages other than the
// current one. For 12 and 340 the first line starts with 12 and the second with 340.
std::string WinMenu::NightsKills(int thisNight, int total, std::string_view language) {
    return fmt::format("{} {}\n{} {}", thisNight, Translations::GetIn(language, "deads_killed_this_night"_term), total,
                       Translations::GetIn(language, "deads_killed_total"_term));
}

void WinMenu::UseNightLayout() {
    endlessBackground->SetActive(true);
    gemsEndlessText->GetObject().SetActive(true);
    gemLandingPadTournament->SetActive(true);
    gemsText->GetObject().SetActive(false);
    timeText->GetObject().SetActive(false);
    for (Object* part : {gemLandingPad, tournamentModeProfiles, titleText}) part->SetActive(false);
}

}  // namespace game
