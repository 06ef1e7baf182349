// The night's sky: moon, stars, rain, lightning and sunrise.

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "match/endless/endless_deads.h"
#include "match/endless/night_scenery.h"
#include "match/game.h"
#include "match/presentation/rain.h"
#include "progress/endless_deads_data.h"

namespace game {

namespace {

constexpr Color DARKEST_SKY{0.2f, 0.2f, 0.2f, 1};
constexpr float SKY_FADE_RATE = 2;
// Counts both armies together.
constexpr int MOST_POPULATION_IN_RAIN = 45;
constexpr float SUNRISE_CAMERA_EASING = 0.1f, SUN_RISE_SECONDS = 4, FLASH_START = 1, FLASH_RISE_SECONDS = 2;
// Calm times are in seconds between bursts; an echo follows its burst within 0.3 seconds.
constexpr float SHORTEST_CALM = 8, LONGEST_CALM = 28, LATEST_ECHO = 0.3f, ECHO_CHANCE = 0.5f;
constexpr int MOST_ECHOES = 2;
constexpr float LIGHTNING_REACH = 10, LIGHTNING_SLANT = 1, LIGHTNING_Z = 19;

/// Rises softly from 0 at 0 to 1 at 1, and sinks again after that.
float Swell(float t) {
    // Half a cosine wave: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 again and 2 gives 0. Callers
    // that go past 1 therefore see the value sink.
    return 1 - (std::cos(PI * t) + 1) / 2;
}

}  // namespace

void EndlessDeads::LoadBackground() {
    // Must come first, since the lookups below search the background and foreground objects that
    // the level loads.
    Level::LoadBackground();
    moon.Begin("LevelBackgrounds/Moon"_template);
    if (Game::instance) {
        const auto night = static_cast<std::size_t>(EndlessDeadsData::_currentDay());
        // The tracks repeat in turn: with 3 of them, day 4 plays index 1. Check requires at least
        // one.
        Game::instance->backgroundMusic->clip = endlessLevelMusic[night % endlessLevelMusic.size()];
    }
    sun = &Sunset::HangInSky(Sunset::SUN);
    sun->SetLocalPosition(sunPositionBeforeRising);

    sky = backgroundObject->GetComponentInChildren<SpriteRenderer>();
    light = backgroundObject->GetComponentInChildren<SceneLight>();
    deadsBackground = backgroundObject->GetComponentInChildren<EndlessDeadsNightBackground>();
    const auto stars = deadsBackground->stars->GetComponentsInChildren<SpriteRenderer>(Search::ALL);
    starRenderers.assign(stars.begin(), stars.end());
    // Rain is optional, so the reference may stay empty and ShowNight tests it.
    if (const Rain* weather = foregroundObject->GetComponentInChildren<Rain>()) {
        rain = weather->GetComponentInChildren<ParticleSystem>();
    }
}

void EndlessDeads::DestroyBackground() {
    Level::DestroyBackground();
    // The sun was hung in the sky separately by LoadBackground, so it is taken down separately
    // too.
    Sunset::DestroySun();
}

void EndlessDeads::DarkenSky() {
    sky->color = DARKEST_SKY;
}

// Everything here follows one progress value that starts and ends gently, from 0 at dusk to 1 at
// nightTime.
void EndlessDeads::ShowNight() {
    const float progress = Swell(timeInState / nightTime);
    moon.Sink(sunSetPositionY, progress);
    // The target brightens over the night while the colour closes only part of the gap in each
    // frame, about 3% at 60 frames a second. This is also what fades the white of a lightning
    // strike back to the night's colour.
    sky->color = Lerp(sky->color, Lerp(DARKEST_SKY, WHITE, progress), SKY_FADE_RATE * Time::Delta());
    for (SpriteRenderer* star : starRenderers) star->color = WHITE.WithAlpha(1 - progress);

    const Game& game = *Game::instance;
    const int population = game.friendlyTeam->GetPopulation() + game.enemyTeam->GetPopulation();
    // This method does not start the rain again when the population falls.
    if (rain && population > MOST_POPULATION_IN_RAIN) rain->Stop();
}

// The camera is steered during the whole step, the sun and the light only for its first 4 seconds.
void EndlessDeads::ShowSunrise() {
    Game::instance->SetCameraPosition(sunriseCameraPosition, SUNRISE_CAMERA_EASING);
    if (timeInState >= SUN_RISE_SECONDS) return;
    sun->SetLocalPosition(Lerp(sunPositionBeforeRising, sunPositionEnd, Swell(timeInState / SUN_RISE_SECONDS)));
    if (timeInState <= FLASH_START) return;
    // The flash starts at 1 s and peaks at 3 s. By 4 s, when the updates end, Swell(1.5) has
    // brought it halfway back: about 1.5 for intensities of 1 and 2.
    const float flash = Swell((timeInState - FLASH_START) / FLASH_RISE_SECONDS);
    light->SetIntensity(Lerp(lightIntensityNormal, lightIntensityPeak, flash));
}

void EndlessDeads::UpdateLightning() {
    if (Time::Now() <= nextLightningStrike) return;
    // Zero means that no strike has been planned yet, so the first call only picks a time and the
    // night does not open with a bolt.
    if (nextLightningStrike != 0) LightningBurst();
    nextLightningStrike = Time::Now() + CosmeticRandom().Range(SHORTEST_CALM, LONGEST_CALM);
}

void EndlessDeads::LightningBurst() {
    RandomGenerator& chance = CosmeticRandom();
    const float x = chance.Range(-LIGHTNING_REACH, LIGHTNING_REACH);
    lightningTop = {x, -Camera::HALF_HEIGHT, LIGHTNING_Z};
    // The lower end strays sideways from the upper by at most one unit, so bolts slant but stay
    // steep.
    lightningBottom = {x + chance.Range(-LIGHTNING_SLANT, LIGHTNING_SLANT), Camera::HALF_HEIGHT, LIGHTNING_Z};
    LightningStrike();
    // The loop stops at the first failed draw: half of the bursts have no echo, a quarter have one
    // and a quarter have two.
    for (int echo = 0; echo < MOST_ECHOES && chance.Chance(ECHO_CHANCE); ++echo) {
        // Echoes reuse the ends stored above, so the same bolt flickers instead of a new one
        // appearing elsewhere.
        CallAfter("LightningStrike", chance.Value() * LATEST_ECHO, [this] { LightningStrike(); });
    }
}

void EndlessDeads::LightningStrike() {
    SoundManager::PlayAtCamera("Thunder"_sound, {.priority = 50, .group = SoundGroup::DUCK2});
    Object& effect = AssetCache::GetEffect("Lightning"_effect);
    // Hangs on the camera with no offset, so the bolt's ends are relative to the view and move
    // along with it.
    effect.SetParent(&Camera::Main()->GetObject(), false);
    effect.SetLocalPosition(Vec3(0));
    for (LightningBolt* bolt : effect.GetComponentsInChildren<LightningBolt>()) {
        bolt->startObject = bolt->endObject = &effect;
        bolt->startPosition = lightningTop;
        bolt->endPosition = lightningBottom;
    }
    timeOfLastLightningStrike = Time::Now();
    // ShowNight lets the sky darken again over the next frames.
    sky->color = WHITE;
}

}  // namespace game
