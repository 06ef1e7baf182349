/*
 * Announces achievements from a static queue of names on a single banner. AddShowAchievement
 * queues a name and calls ShowAchievement, which creates the banner if there is none yet. The
 * banner's OnStart then shows the first name, and FinishShowingAchievement moves on to the next
 * until the queue is empty.
 */
#include "progress/popups/achievement_popup.h"

#include <ranges>

#include "engine/content/schema.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "progress/achievements_data.h"

namespace game {
namespace {

constexpr float SECONDS_SHOWN = 7;

}  // namespace

ENGINE_REGISTER(AchievementPopup);

const Sprite* AchievementPicture(std::string_view achievement) {
    return Sprite::Find(fmt::format("Achievements/{}", achievement));
}

void AchievementPopup::Describe(Schema<AchievementPopup>& schema) {
    schema.Field("title", &AchievementPopup::title)
        .Field("description", &AchievementPopup::description)
        .Field("achievementImage", &AchievementPopup::achievementImage)
        .Field("banner", &AchievementPopup::banner)
        .Field("placeInBattle", &AchievementPopup::placeInBattle)
        .Field("placeElsewhere", &AchievementPopup::placeElsewhere);
}

void AchievementPopup::AddShowAchievement(const std::string& achievement) {
    // Looks only at the names still waiting, as the one on show has already left the queue.
    if (std::ranges::count(achievementsToShow, achievement) > 0) return;
    achievementsToShow.push_back(achievement);
    ShowAchievement();
}

void AchievementPopup::ShowAchievement() {
    if (!instance) {
        // Kept from the outset, or a scene change in this very frame would lose the announcement.
        Instantiate("AchievementPopup"_template).KeepAcrossScenes();
        return;
    }
    AchievementPopup& popup = *instance;
    // The active state doubles as the mark that the banner is busy. A name queued meanwhile waits
    // for FinishShowingAchievement.
    if (popup.GetObject().IsActive() || achievementsToShow.empty()) return;

    // A copy, because the erase below would leave a reference to the front element invalid, and
    // the name is still needed for the lookup and the picture.
    const std::string name = achievementsToShow.front();
    achievementsToShow.erase(achievementsToShow.begin());
    const AchievementsData::Achievement& achievement = AchievementsData::achievements.at(name);
    popup.title->SetTerm(achievement.name);
    popup.description->SetTerm(achievement.description);
    popup.achievementImage->sprite = AchievementPicture(name);
    popup.GetObject().SetActive(true);
    popup.CallAfter("FinishShowingAchievement", SECONDS_SHOWN, [&popup] { popup.FinishShowingAchievement(); });
}

void AchievementPopup::Check(Problems& problems) const {
    if (title && description) AchievementsData::CheckShownIn(problems, *title, *description);
}

void AchievementPopup::FinishShowingAchievement() {
    GetObject().SetActive(false);
    ShowAchievement();
}

void AchievementPopup::OnStart() {
    // The instance is set only here, not where the banner is created, so a second banner can turn
    // up. It removes itself and leaves the first in charge.
    if (instance) {
        GetObject().DestroyNow();
        return;
    }
    instance = this;
    // Has to come before ShowAchievement, which returns at once while the object is active.
    GetObject().SetActive(false);
    AchievementsData::Load();
    ShowAchievement();
}

void AchievementPopup::OnLateFrame() {
    // A paused battle, with a time scale of 0, counts as elsewhere.
    Object* place = Game::instance && Time::Scale() > 0 ? placeInBattle : placeElsewhere;
    if (banner->Parent() != place) banner->SetParent(place, false);
}

}  // namespace game
