/*
 * Fills a screen with rows copied from model rows, which the template supplies through the
 * described fields. Open creates the panel and sets its title, and the Add methods then append
 * rows to the list in the order of the calls. Check tries the terms that the code names in the
 * texts that will show them.
 */
#include "platform/panels/games_panel.h"

#include "engine/content/schema.h"
#include "engine/content/templates.h"
#include "engine/text/translations.h"
#include "platform/games_service.h"
#include "platform/panels/host_panel.h"

namespace platform {

using namespace engine;

namespace {

// The row must have a child of this name with a Text on it, as neither is tested here. Renaming a
// child in the template means changing the names used below.
Text& TextIn(const Object& row, std::string_view name) {
    return *row.Find(name)->GetComponent<Text>();
}

}  // namespace

ENGINE_REGISTER(GamesPanel);

// Two separate kinds, although both hold terms, so that Check can try titles in the title and row
// labels in the score row.
const NeededName::Kind GAMES_TITLE{"term", &Translations::Has}, GAMES_ROW{"term", &Translations::Has};

void GamesPanel::Describe(Schema<GamesPanel>& schema) {
    schema.Field("title", &GamesPanel::title)
        .Field("list", &GamesPanel::list)
        .Field("headingRow", &GamesPanel::headingRow)
        .Field("scoreRow", &GamesPanel::scoreRow)
        .Field("achievementRow", &GamesPanel::achievementRow);
}

void GamesPanel::Check(Problems& problems) const {
    // Without these parts there is no text to check the terms against, so the check ends here.
    if (!title || !headingRow || !scoreRow) return;
    for (const std::string& term : NeededName::Filed(GAMES_TITLE)) title->CheckTerm(problems, term);
    for (const Leaderboard leaderboard : EnumValues<Leaderboard>()) {
        TextIn(*headingRow, "Label").CheckTerm(problems, LeaderboardTerm(leaderboard));
    }
    for (const std::string& term : NeededName::Filed(GAMES_ROW)) TextIn(*scoreRow, "Label").CheckTerm(problems, term);
}

GamesPanel& GamesPanel::Open(const std::string& titleTerm) {
    // The template must carry a GamesPanel on the object that is opened, since the pointer is used
    // untested.
    GamesPanel& panel = *HostPanel::Open("Host/GamesPanel"_template).GetComponent<GamesPanel>();
    panel.title->SetTerm(titleTerm);
    return panel;
}

void GamesPanel::AddHeading(const std::string& term) {
    TextIn(Instantiate(*headingRow, list), "Label").SetTerm(term);
}

void GamesPanel::AddScore(const std::string& rank, const std::string& label, const std::string& score) {
    const Object& row = Instantiate(*scoreRow, list);
    // These strings are shown as they are, so a caller translates the label first, whereas
    // headings and achievements pass terms.
    TextIn(row, "Rank").SetText(rank);
    TextIn(row, "Label").SetText(label);
    TextIn(row, "Score").SetText(score);
}

void GamesPanel::AddAchievement(const std::string& titleTerm, const std::string& descriptionTerm, bool isCompleted) {
    const Object& row = Instantiate(*achievementRow, list);
    TextIn(row, "Label").SetTerm(titleTerm);
    TextIn(row, "Description").SetTerm(descriptionTerm);
    // The row holds both marks, and setting both leaves exactly one active, whatever the model row
    // had.
    row.Find("Completed")->SetActive(isCompleted);
    row.Find("Locked")->SetActive(!isCompleted);
}

}  // namespace platform
