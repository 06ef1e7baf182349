/*
 * Runs the guide: `GameGuide` swaps its chapters, `InfoPages` leafs through a set of pages, and
 * `UnitFacts` fills in a unit's numbers. Page changes go through `SetPageActive`, which keeps the
 * shown page, `currentPage`, the number and the arrows in step. The pages are gathered in
 * `OnStart`, so until then `InfoPages` has none to show.
 */
#include "screens/menus/game_guide.h"

#include "battle/units/unit.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/text/translations.h"
#include "engine/ui/text.h"
#include "screens/loading_screen.h"
#include "services/ads/ad_helper.h"

namespace game {
namespace {

constexpr const char* PANEL_TAG = "Panel";
constexpr float OPENING_SECONDS = 1;

/// "Page 2/3", in the language.
std::string PageNumber(std::size_t page, std::size_t count, std::string_view language) {
    return fmt::format("{} {}/{}", Translations::GetIn(language, "Page"_term), page, count);
}

}  // namespace

ENGINE_REGISTER(GameGuide);
ENGINE_REGISTER(InfoPages);
ENGINE_REGISTER(UnitFacts);

void GameGuide::Describe(Schema<GameGuide>& schema) {
    schema.Field("defaultPanel", &GameGuide::defaultPanel)
        .Operation("BackButton", &GameGuide::BackButton)
        .Operation("PickPanel", &GameGuide::PickPanel)
        .Operation("OpenCredits", &GameGuide::OpenCredits);
}

void GameGuide::OnEnable() {
    ADHelper::ShowBanner();
    ADHelper::ShowInter();
}

void GameGuide::OnStart() {
    PickPanel(defaultPanel);
}

void GameGuide::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) BackButton();
}

void GameGuide::BackButton() {
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

// The loop ends only when no tagged object is found, so it relies on `FindByTag` passing over
// hidden ones. The chosen panel is shown afterwards, or the loop would hide it again.
void GameGuide::PickPanel(Object* panel) {
    while (Object* shown = Scene::FindByTag(PANEL_TAG)) shown->SetActive(false);
    panel->SetActive(true);
}

void GameGuide::OpenCredits() {
    LoadingScreen::LoadLevel("Credits"_scene);
}

void InfoPages::Describe(Schema<InfoPages>& schema) {
    schema.Field("animator", &InfoPages::animator)
        .Field("pageNumber", &InfoPages::pageNumber)
        .Field("leftArrow", &InfoPages::leftArrow)
        .Field("rightArrow", &InfoPages::rightArrow)
        .Operation("NextPage", &InfoPages::NextPage)
        .Operation("PreviousPage", &InfoPages::PreviousPage)
        .Operation("SetPageActive", &InfoPages::SetPageActive)
        .AtLeast(0);
}

void InfoPages::OnEnable() {
    SetPageActive(0);
    animator->SetEnabled(true);
    // One left from an earlier showing would stop this opening halfway.
    CancelCall("DisableAnimator");
    // Lets the animator play for one second and then switches it off. The name is the one
    // `CancelCall` uses above, and the two must match.
    CallAfter("DisableAnimator", OPENING_SECONDS, [this] { DisableAnimator(); });
}

// While `pages` is empty `LastPage` is -1, so an earlier `SetPageActive(0)` changes only the
// arrows; the call here shows the page itself.
void InfoPages::OnStart() {
    pages.assign(GetObject().Children().begin(), GetObject().Children().end());
    SetPageActive(currentPage);
}

void InfoPages::NextPage() {
    SetPageActive(std::min(currentPage + 1, LastPage()));
}

void InfoPages::PreviousPage() {
    SetPageActive(std::max(currentPage - 1, 0));
}

// Pages count from 0 here but from 1 on screen: with three pages, 1 reads "Page 2/3" and shows
// both arrows, while 2 hides the right one. A page out of range leaves the current one standing.
void InfoPages::SetPageActive(int page) {
    if (page >= 0 && page <= LastPage()) {
        for (Object* other : pages) other->SetActive(false);
        pages[page]->SetActive(true);
        currentPage = page;
        pageNumber->SetText(PageNumber(page + 1, pages.size(), Translations::LanguageCode()));
    }
    leftArrow->SetActive(page != 0);
    rightArrow->SetActive(page != LastPage());
}

void InfoPages::Check(Problems& problems) const {
    if (!pageNumber) return;
    // Counted from the children, as `pages` is filled only in `OnStart`.
    const std::size_t count = GetObject().Children().size();
    pageNumber->CheckTexts(problems, "the page's number",
                           [count](std::string_view code) { return PageNumber(count, count, code); });
}

void InfoPages::DisableAnimator() {
    animator->SetEnabled(false);
}

void UnitFacts::Describe(Schema<UnitFacts>& schema) {
    schema.Field("unit", &UnitFacts::unit)
        .Field("cost", &UnitFacts::cost)
        .Field("buildTime", &UnitFacts::buildTime)
        .Field("population", &UnitFacts::population)
        .Field("health", &UnitFacts::health);
}

void UnitFacts::OnStart() {
    cost->SetText(std::to_string(unit->cost));
    buildTime->SetText(std::to_string(unit->buildTime));
    population->SetText(std::to_string(unit->population));
    // Rounded first, because `std::to_string` prints a fraction with six decimals.
    health->SetText(std::to_string(RoundToInt(unit->maxHealth)));
}

}  // namespace game
