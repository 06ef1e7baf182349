/*
 * Looks over the battlefield about once a second for kinds of undead that are not yet flagged as
 * discovered, and leads the player from an alert button to a card. The manager hands a sighted
 * kind to a free alert and then sets its flag, so a kind counts as discovered when it is
 * announced, not when its card is read. A click hides the alert, which frees it for another kind,
 * and shows the card through the menu's static instance. The card holds the time scale at 0 until
 * Hide sets it back to 1.
 */
#include "match/endless/undead_alerts.h"

#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/unit.h"
#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "engine/text/translations.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "progress/endless_deads_data.h"

namespace game {
namespace {

/// The title of a kind that joins the army, "Archer!", in the language.
std::string Announced(std::string_view title, std::string_view language) {
    // An empty translation falls back to the title as it was given.
    const std::string shown = Translations::GetIn(language, title);
    return (shown.empty() ? std::string(title) : shown) + "!";
}

}  // namespace

ENGINE_REGISTER(EndlessDeadsNewUnitMenu);
ENGINE_REGISTER(EndlessDeadAlert);
ENGINE_REGISTER(EndlessDeadAlertManager);

void EndlessDeadsNewUnitMenu::UnitData::Describe(Schema<UnitData>& schema) {
    schema.Field("type", &UnitData::type)
        .Term("title", &UnitData::title)
        .Term("description", &UnitData::description)
        .Term("points", &UnitData::points)
        .Field("notificationImage", &UnitData::notificationImage)
        .Field("actionImage", &UnitData::actionImage);
}

void EndlessDeadsNewUnitMenu::Describe(Schema<EndlessDeadsNewUnitMenu>& schema) {
    schema.Field("units", &EndlessDeadsNewUnitMenu::units)
        .Field("title", &EndlessDeadsNewUnitMenu::title)
        .Field("description", &EndlessDeadsNewUnitMenu::description)
        .Field("points", &EndlessDeadsNewUnitMenu::points)
        .Field("preview", &EndlessDeadsNewUnitMenu::preview)
        .Operation("Hide", &EndlessDeadsNewUnitMenu::Hide);
}

void EndlessDeadsNewUnitMenu::OnCreate() {
    // Alerts reach the card through this reference while its object is switched off.
    instance = this;
    GetObject().SetActive(false);
}

void EndlessDeadsNewUnitMenu::OnFrame() {
    // Closing the pause menu over the card would let the match run on behind it.
    Time::SetScale(0);
}

const EndlessDeadsNewUnitMenu::UnitData* EndlessDeadsNewUnitMenu::Find(UnitType type) const {
    const auto found = std::ranges::find(units, type, &UnitData::type);
    // The pointer leads into units, so it holds only as long as that vector is not changed.
    return found == units.end() ? nullptr : &*found;
}

EndlessDeadsNewUnitMenu::UnitData EndlessDeadsNewUnitMenu::GetNewUnitData(UnitType type) const {
    const UnitData* data = Find(type);
    // For a kind without a record the picture is null: its alert is still raised, but a click on
    // it opens no card, because Show returns early.
    return data ? *data : UnitData();
}

void EndlessDeadsNewUnitMenu::Show(UnitType type) {
    const UnitData* data = Find(type);
    if (!data) return;
    GetObject().SetActive(true);
    title->SetText(Announced(data->title, Translations::LanguageCode()));
    description->SetTerm(data->description);
    points->SetTerm(data->points);
    preview->sprite = data->actionImage;
    Time::SetScale(0);
}

void EndlessDeadsNewUnitMenu::Check(Problems& problems) const {
    if (!title || !description || !points) return;
    for (const UnitData& data : units) {
        // A title that is no term is a mistake of its own.
        if (Translations::Has(data.title)) {
            // The title is tried out through the same Announced that Show uses, so that the
            // exclamation mark counts towards its width.
            title->CheckTexts(problems, fmt::format("\"{}\" and \"!\"", data.title),
                              [&data](std::string_view code) { return Announced(data.title, code); });
        }
        description->CheckTerm(problems, data.description);
        points->CheckTerm(problems, data.points);
    }
}

void EndlessDeadsNewUnitMenu::Hide() {
    Time::SetScale(1);
    GetObject().SetActive(false);
}

void EndlessDeadAlert::Describe(Schema<EndlessDeadAlert>& schema) {
    schema.Field("image", &EndlessDeadAlert::image);
}

void EndlessDeadAlert::Announce(UnitType type, const Sprite* picture) {
    GetObject().SetActive(true);
    image->sprite = picture;
    // The kind is captured by value, as the click comes long after Announce has returned.
    const auto openCard = [this, type] {
        GetObject().SetActive(false);
        if (EndlessDeadsNewUnitMenu::instance) EndlessDeadsNewUnitMenu::instance->Show(type);
    };
    // Alerts are used again for other kinds, so the new handler has to take the place of the old
    // one; otherwise a click would also ask for the earlier kind's card.
    GetComponent<Button>()->onClick.Replace(this, openCard, "EndlessDeadsNewUnitMenu.Show",
                                            std::string(EnumName(type)));
    SoundManager::PlayAtCamera("DeadsSighted"_sound, {.group = SoundGroup::UI});
}

void EndlessDeadAlertManager::Describe(Schema<EndlessDeadAlertManager>& schema) {
    schema.Field("newUnitMenu", &EndlessDeadAlertManager::newUnitMenu);
}

void EndlessDeadAlertManager::OnStart() {
    if (!Level::instance || Level::instance->GetGameType() != Level::GAME_TYPE::ENDLESS_DEADS) {
        // In other kinds of match the manager switches itself off before the first check is
        // scheduled.
        return GetObject().SetActive(false);
    }
    // An inactive alert counts as free in FindFreeAlert, so they all have to start switched off.
    for (EndlessDeadAlert* alert : GetComponentsInChildren<EndlessDeadAlert>()) alert->GetObject().SetActive(false);
    CheckEverySecond();
}

void EndlessDeadAlertManager::CheckEverySecond() {
    // Each call schedules the next one after its check is done, which keeps the checks going one
    // at a time.
    CallAfter("CheckNotifications", 1, [this] {
        CheckNotifications();
        CheckEverySecond();
    });
}

bool EndlessDeadAlertManager::ShouldShowNotificationForUnit(UnitType type) {
    if (Store::GetFlag(EndlessDeadsData::DiscoveredKey(type))) return false;
    const Team& undead = *Game::instance->enemyTeam;
    // The undead march towards smaller x, so a unit counts as sighted once it has passed its own
    // side's wall.
    return std::ranges::any_of(undead.units,
                               [&](const Unit* unit) { return unit->type == type && unit->X() < undead.WallX(); });
}

EndlessDeadAlert* EndlessDeadAlertManager::FindFreeAlert() const {
    // The free alerts are the inactive ones, so the search has to include them.
    for (EndlessDeadAlert* alert : GetComponentsInChildren<EndlessDeadAlert>(Search::ALL)) {
        if (!alert->GetObject().IsActiveSelf()) return alert;
    }
    return nullptr;
}

void EndlessDeadAlertManager::CheckNotifications() {
    const auto& kinds = EndlessDeadsData::unitsToCheckFor;
    const auto sighted = std::ranges::find_if(kinds, ShouldShowNotificationForUnit);
    // With all alerts taken, the method returns before the flag is set, and the kind comes up
    // again at the next check. The same goes for further kinds sighted at once: the first in
    // unitsToCheckFor is announced, the others wait.
    EndlessDeadAlert* alert = sighted == kinds.end() ? nullptr : FindFreeAlert();
    if (!alert) return;
    alert->Announce(*sighted, newUnitMenu->GetNewUnitData(*sighted).notificationImage);
    Store::SetFlag(EndlessDeadsData::DiscoveredKey(*sighted), true);
}

}  // namespace game
