/*
 * Gives the scripted levels shared helpers for reaching the teams, pointing the arrow, offering a
 * skip, changing the music and spawning units. They keep no state of their own and act on the
 * running game and its HUD, which must exist before a call. MarkAsSeen and OfferSkip meet in the
 * store: the flag saved under a key by one lets the other show the skip button.
 */
#include "match/levels/lesson.h"

#include "battle/team/team.h"
#include "engine/audio/audio_source.h"
#include "engine/content/problems.h"
#include "engine/store/store.h"
#include "engine/ui/control.h"
#include "match/game.h"
#include "match/hud/hud.h"
#include "match/hud/tutorial_arrow.h"
#include "platform/panels/host_panel.h"
#include "screens/loading_screen.h"
#include "screens/shop/shop.h"

namespace game::lesson {

namespace {
// Longer than a usual frame, so an arrow renewed in each frame does not flicker.
constexpr float MOMENT = 0.1f;
}  // namespace

Team& Player() {
    return *Game::instance->friendlyTeam;
}

Team& Computer() {
    return *Game::instance->enemyTeam;
}

bool IsInterrupted() {
    return !Game::instance->hasStarted || Hud::instance->pauseMenu->IsActive() || Shop::instance ||
           LoadingScreen::IsShowing() || Scene::Find<platform::HostPanel>();
}

void PointAt(Vec3 target, float distance) {
    TutorialArrow::instance->PointAt(target, distance, MOMENT);
}

void PointAtButton(const Component& button) {
    constexpr float BELOW_PRICE = 0.9f;
    TutorialArrow::instance->PointUpAt(button.Position(), BELOW_PRICE, MOMENT);
}

void OfferSkip(Referable& owner, const char* seenKey, const char* operation, const std::function<void()>& skip) {
    Object& prompt = *Hud::instance->skipTutorialButton;
    for (Button* button : prompt.GetComponentsInChildren<Button>(Search::ALL)) {
        // The buttons are wired even when the flag is unset and the prompt stays hidden.
        button->onClick.Add(&owner, skip, operation);
    }
    prompt.SetActive(Store::GetFlag(seenKey));
}

void HideSkip() {
    Hud::instance->skipTutorialButton->SetActive(false);
}

void MarkAsSeen(const char* seenKey) {
    Store::SetFlag(seenKey, true);
    // Writes the flag out at once instead of leaving it to a later save.
    Store::Flush();
}

void PlayMusic(const AudioClip* clip, bool loop) {
    AudioSource& source = *Game::instance->backgroundMusic;
    source.Stop();
    source.clip = clip;
    source.loop = loop;
    source.Play();
}

void BuildUnits(Team& side, const std::vector<UnitType>& types) {
    for (const UnitType type : types) side.BuildUnit(type, true);
}

}  // namespace game::lesson
