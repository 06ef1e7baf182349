/*
 * Plays the flight of won stars into a progress bar. Init creates the popup and schedules one
 * LaunchStar for each star. Each StarEffect moves itself to the landing point and then calls
 * StarArrived, which raises the count, restarts the bar's animation and announces a chest when the
 * count reaches a chest's worth. OnFrame derives the bar's fill from the animation's start time,
 * so StartBarAnimation only has to set the starting values.
 */
#include "progress/popups/award_stars_popup.h"

#include "battle/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/chests/loot_box_data.h"
#include "progress/popups/awarded_chest_popup.h"

namespace game {
namespace {

constexpr int STARS_PER_CHEST = LootBoxData::CHEST_UNLOCK_WITH_STARS_AMOUNT;
constexpr float FIRST_LAUNCH = 1.5f, LAUNCH_INTERVAL = 0.54f, LAUNCH_JITTER = 0.2f;
constexpr float FLIGHT_TIME = 0.5f;

template <class T>
T SmoothStep(T from, T to, float progress) {
    return Lerp(from, to, Eased(Ease::INOUT, progress));
}

void PlayStarSound(const char* group) {
    SoundManager::PlayRandomSound(group, Vec3(0));
}

}  // namespace

ENGINE_REGISTER(AwardStarsPopup);
ENGINE_REGISTER(StarEffect);

void AwardStarsPopup::Describe(Schema<AwardStarsPopup>& schema) {
    schema.Field("progressBar", &AwardStarsPopup::progressBar)
        .Field("progressText", &AwardStarsPopup::progressText)
        .Field("starAwardedAnimator", &AwardStarsPopup::starAwardedAnimator)
        .Field("starLandingPoint", &AwardStarsPopup::starLandingPoint)
        .Field("starPrefab", &AwardStarsPopup::starPrefab)
        .Operation("Remove", &AwardStarsPopup::Remove);
}

void AwardStarsPopup::Init(int starsBefore, int amount) {
    if (instance) {
        instance->GetObject().DestroyNow();
        return;
    }
    Log::Debug("Stars popup animation init");
    instance = Instantiate("AwardStars"_template).GetComponent<AwardStarsPopup>();
    AwardStarsPopup& popup = *instance;
    // With 0 stars added, the bar stands still at the old count until the first star lands.
    popup.StartBarAnimation(starsBefore, 0);
    popup.currentStars = starsBefore;
    for (int i = 0; i < amount; ++i) {
        // The third star, with i = 2, starts after 1.5 + 1.08 = 2.58 seconds plus the random part.
        const float delay = FIRST_LAUNCH + LAUNCH_INTERVAL * i + LAUNCH_JITTER * CosmeticRandom().Value();
        popup.StartRoutine(popup.InvokeRealTime(&AwardStarsPopup::LaunchStar, delay));
    }
    popup.GetObject().KeepAcrossScenes();
    // Draws the bar at once, or the template's own fill and text would stay until the first
    // update.
    popup.OnFrame();
}

void AwardStarsPopup::OnCreate() {
    // The star in the template serves only as a pattern. It is hidden here, so LaunchStar has to
    // activate each copy.
    starPrefab->SetActive(false);
}

void AwardStarsPopup::OnFrame() {
    const float progress = (Time::UnscaledNow() - animationStartTime) / ANIMATION_LENGTH;
    const float chests = SmoothStep<float>(starsBefore, starsBefore + amount, progress) / STARS_PER_CHEST;
    // Only the fraction counts towards the current chest: 1.2 chests fill the bar to 0.2, and an
    // exact multiple shows it empty.
    progressBar->fillAmount = chests - std::floor(chests);
    // The text jumps as a star lands, while the bar glides to the same count.
    progressText->SetText(fmt::format("{}/{}", currentStars % STARS_PER_CHEST, STARS_PER_CHEST));
    // The popup is kept across scenes, so it has to remove itself once the battle scene is left.
    if (Scene::Name() != "Game"_scene) Remove();
}

void AwardStarsPopup::StartBarAnimation(int fromStars, int addedStars) {
    starsBefore = fromStars;
    amount = addedStars;
    animationStartTime = Time::UnscaledNow();
}

Routine AwardStarsPopup::InvokeRealTime(void (AwardStarsPopup::*operation)(), float delay) {
    co_await WaitUnscaled(delay);
    (this->*operation)();
}

void AwardStarsPopup::LaunchStar() {
    Object& star = Instantiate(*starPrefab, starPrefab->Parent());
    star.SetActive(true);
    star.GetComponent<StarEffect>()->Init(starLandingPoint, *this);
}

void AwardStarsPopup::StarArrived() {
    // Must run before the count is raised, as the bar starts from the old value: with 4 stars it
    // glides from 4 to 5 while the text already shows 5.
    StartBarAnimation(currentStars, 1);
    ++currentStars;
    starAwardedAnimator->SetTrigger("awardStar");
    if (currentStars != STARS_PER_CHEST) return;
    AwardedChestPopup::AwardedChest(false);
    PlayStarSound("Star_Chest_Full"_sound);
}

void AwardStarsPopup::Remove() {
    GetObject().Destroy();
}

void StarEffect::Init(Object* landingPoint, AwardStarsPopup& popup) {
    awardStarsPopup = &popup;
    target = landingPoint;
    originalPosition = Position();
    timeStarted = Time::UnscaledNow();
    PlayStarSound("Get_a_Star"_sound);
}

void StarEffect::OnFrame() {
    // Does nothing before Init has set the popup, or once the popup is gone.
    if (!awardStarsPopup) return;
    const float elapsed = Time::UnscaledNow() - timeStarted;
    // The target is read anew each frame, so the star still lands correctly if the bar moves.
    GetObject().SetPosition(Vec3(SmoothStep<Vec2>(originalPosition, target->Position(), elapsed / FLIGHT_TIME), 0));
    if (elapsed <= FLIGHT_TIME) return;
    awardStarsPopup->StarArrived();
    PlayStarSound("Star_Lands"_sound);
    GetObject().Destroy();
}

}  // namespace game
