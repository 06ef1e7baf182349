/*
 * Builds the achievements screen from a single template card. OnStart loads the saved state,
 * copies the card once for each achievement type, and lets each copy fill itself from the type's
 * name. That name is the key to the texts, the picture and the unlocked state alike, and Check
 * tests the first two for each type.
 */
#include "screens/achievements_menu.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/achievements_data.h"
#include "progress/popups/achievement_popup.h"
#include "screens/loading_screen.h"
#include "services/ad_helper.h"

namespace game {
namespace {

constexpr const char* TITLE_SUFFIX = "_TITLE";
constexpr const char* DESCRIPTION_SUFFIX = "_DESCRIPTION";

}  // namespace

ENGINE_REGISTER(AchievementCard);
ENGINE_REGISTER(AchievementsMenu);

void AchievementCard::Describe(Schema<AchievementCard>& schema) {
    schema.Field("title", &AchievementCard::title)
        .Field("description", &AchievementCard::description)
        .Field("image", &AchievementCard::image)
        .Field("check", &AchievementCard::check)
        .Field("shade", &AchievementCard::shade);
}

// An achievement FOO takes its texts from the terms FOO_TITLE and FOO_DESCRIPTION. The check mark
// and the shade are opposites, so exactly one of them is switched on.
void AchievementCard::Show(const std::string& achievement) {
    const bool isUnlocked = AchievementsData::IsUnlocked(achievement);
    check->GetObject().SetActive(isUnlocked);
    shade->SetActive(!isUnlocked);
    title->SetTerm(achievement + TITLE_SUFFIX);
    description->SetTerm(achievement + DESCRIPTION_SUFFIX);
    // Without a picture the card keeps the sprite it already has.
    if (const Sprite* picture = AchievementPicture(achievement)) image->sprite = picture;
}

void AchievementsMenu::Describe(Schema<AchievementsMenu>& schema) {
    schema.Field("achievementCard", &AchievementsMenu::achievementCard)
        .Operation("MainMenuButton", &AchievementsMenu::MainMenuButton);
}

void AchievementsMenu::Check(Problems& problems) const {
    for (const std::string& name : EnumNames<AchievementsData::AchievementType>()) {
        problems.RequireTerm(name + TITLE_SUFFIX);
        problems.RequireTerm(name + DESCRIPTION_SUFFIX);
        problems.Require(AchievementPicture(name) != nullptr, "the achievement " + name + " has no picture");
    }
}

void AchievementsMenu::OnEnable() {
    ADHelper::ShowBanner();
    ADHelper::ShowInter();
}

void AchievementsMenu::OnStart() {
    // Loading comes first, because Show asks at once what is unlocked.
    AchievementsData::Load();
    Object& original = achievementCard->GetObject();
    for (const std::string& name : EnumNames<AchievementsData::AchievementType>()) {
        Instantiate(original, original.Parent()).GetComponent<AchievementCard>()->Show(name);
    }
    // The template is only a pattern and would otherwise stand among the real cards.
    original.SetActive(false);
}

void AchievementsMenu::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) MainMenuButton();
}

void AchievementsMenu::MainMenuButton() {
    LoadingScreen::LoadLevel("MainMenu");
}

}  // namespace game
