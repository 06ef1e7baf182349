/*
 * Fills a list with one card per achievement by copying a single card placed in the scene.
 * `AchievementsMenu::OnStart` loads the progress, then has each copy show one enum name through
 * `AchievementCard::Show`, which looks that name up in the tables of `AchievementsData`. The two
 * `Check` methods go over the texts and pictures as content checks, and leaving the screen goes
 * through `LoadingScreen`.
 */
#include "screens/menus/achievements_menu.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/achievements_data.h"
#include "progress/popups/achievement_popup.h"
#include "screens/loading_screen.h"
#include "services/ads/ad_helper.h"

namespace game {

ENGINE_REGISTER(AchievementCard);
ENGINE_REGISTER(AchievementsMenu);

void AchievementCard::Describe(Schema<AchievementCard>& schema) {
    schema.Field("title", &AchievementCard::title)
        .Field("description", &AchievementCard::description)
        .Field("image", &AchievementCard::image)
        .Field("check", &AchievementCard::check)
        .Field("shade", &AchievementCard::shade);
}

// The name must have an entry in `achievements`, because `at` does not add a missing one. Check
// mark and shade are set opposite to each other, so a card shows exactly one of them. With no
// picture found, the image keeps the sprite it came with.
void AchievementCard::Show(const std::string& achievement) {
    const bool isUnlocked = AchievementsData::IsUnlocked(achievement);
    check->GetObject().SetActive(isUnlocked);
    shade->SetActive(!isUnlocked);
    const AchievementsData::Achievement& entry = AchievementsData::achievements.at(achievement);
    title->SetTerm(entry.name);
    description->SetTerm(entry.description);
    if (const Sprite* picture = AchievementPicture(achievement)) image->sprite = picture;
}

void AchievementCard::Check(Problems& problems) const {
    if (title && description) AchievementsData::CheckShownIn(problems, *title, *description);
}

void AchievementsMenu::Describe(Schema<AchievementsMenu>& schema) {
    schema.Field("achievementCard", &AchievementsMenu::achievementCard)
        .Field("achievementListTransform", &AchievementsMenu::achievementListTransform)
        .Operation("MainMenuButton", &AchievementsMenu::MainMenuButton);
}

void AchievementsMenu::Check(Problems& problems) const {
    problems.Require(achievementCard && achievementCard->GetObject().Parent() == achievementListTransform,
                     "the card must stand in the list");
    // Prepared here because this check does not go through `Load`, and the loop needs the entries.
    AchievementsData::InitAchievementDescriptions();
    for (const auto& [name, achievement] : AchievementsData::achievements) {
        problems.RequireTerm(achievement.name);
        problems.RequireTerm(achievement.description);
        problems.Require(AchievementPicture(name) != nullptr, "the achievement " + name + " has no picture");
    }
}

void AchievementsMenu::OnEnable() {
    ADHelper::ShowBanner();
    ADHelper::ShowInter();
}

void AchievementsMenu::OnStart() {
    AchievementsData::Load();
    Object& original = achievementCard->GetObject();
    for (const std::string& name : EnumNames<AchievementsData::AchievementType>()) {
        Instantiate(original, achievementListTransform).GetComponent<AchievementCard>()->Show(name);
    }
    // Hidden last, as it is the pattern for the copies and stands in the same list.
    original.SetActive(false);
}

void AchievementsMenu::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) MainMenuButton();
}

void AchievementsMenu::MainMenuButton() {
    LoadingScreen::LoadLevel("MainMenu"_scene);
}

}  // namespace game
