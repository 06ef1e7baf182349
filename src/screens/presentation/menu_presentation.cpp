/*
 * Small display behaviours that each bring their object into line with shared state: the main
 * camera, the language, the difficulty or the campaign's progress. Those that can change while
 * shown are looked at every frame, the difficulty only at the start, and the random sound plays on
 * enabling.
 */
#include "screens/presentation/menu_presentation.h"

#include "battle/sound/sound_manager.h"
#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/text/translations.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/host.h"
#include "progress/campaign_data.h"

namespace game {

ENGINE_REGISTER(SetCanvasCameraToMain);
ENGINE_REGISTER(ShowOrHideEnglish);
ENGINE_REGISTER(PlayRandomSound);
ENGINE_REGISTER(DifficultyDisplay);
ENGINE_REGISTER(LevelWonSwitch);

void SetCanvasCameraToMain::OnFrame() {
    // Set anew each frame, so the canvas follows when another camera becomes the main one.
    GetComponent<Canvas>()->worldCamera = Camera::Main();
}

void ShowOrHideEnglish::Describe(Schema<ShowOrHideEnglish>& schema) {
    schema.Field("english", &ShowOrHideEnglish::english).Field("alternate", &ShowOrHideEnglish::alternate);
}

void ShowOrHideEnglish::OnFrame() {
    // Matches part of the name, so a longer language name that contains the word counts too.
    const bool isEnglish = Translations::Language().find("English") != std::string::npos;
    // Looks at the object that should be hidden; if it is already inactive there is nothing to
    // swap.
    if (!(isEnglish ? alternate : english)->IsActiveSelf()) return;
    english->SetActive(isEnglish);
    alternate->SetActive(!isEnglish);
}

void PlayRandomSound::Describe(Schema<PlayRandomSound>& schema) {
    schema.Sound("sound", &PlayRandomSound::sound);
}

void PlayRandomSound::OnEnable() {
    SoundManager::PlayRandomSound(sound, Vec3(0));
}

void DifficultyDisplay::Describe(Schema<DifficultyDisplay>& schema) {
    schema.Field("normal", &DifficultyDisplay::normal)
        .Field("hard", &DifficultyDisplay::hard)
        .Field("insane", &DifficultyDisplay::insane);
}

void DifficultyDisplay::OnStart() {
    if (!platform::Host::isDev) return GetObject().SetActive(false);
    const std::array sprites{normal, hard, insane};
    const int difficulty = CampaignData::difficulty;
    // A value outside the three sprites leaves the image as it was.
    if (difficulty >= 0 && difficulty < std::ssize(sprites)) {
        GetComponentInChildren<Image>()->sprite = sprites[difficulty];
    }
}

void LevelWonSwitch::Describe(Schema<LevelWonSwitch>& schema) {
    schema.Field("level", &LevelWonSwitch::level)
        .Field("untilWon", &LevelWonSwitch::untilWon)
        .Field("onceWon", &LevelWonSwitch::onceWon);
}

void LevelWonSwitch::OnFrame() {
    const bool isWon = CampaignData::isCampaignFinished || CampaignData::level > level;
    untilWon->SetActive(!isWon);
    // The second object is optional, while the first must be set.
    if (onceWon) onceWon->SetActive(isWon);
}

}  // namespace game
