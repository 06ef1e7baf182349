/*
 * Builds the three layers of a level's scenery and slides the middle one as the camera moves. The
 * foreground sets the measure: its bounds give the playing field, the place of the screen edges
 * and the room that the middle ground has to travel. It must therefore be loaded before the middle
 * ground, whose moving area UpdateBackgroundParallax reads on each late frame. Layers are found
 * again by their tags, so loading a level replaces the scenery of the one before.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/problems.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "match/game.h"
#include "match/levels/level.h"

namespace game {

namespace {

/// Narrower pictures of the sky, such as clouds, do not count for its centre.
constexpr float SKY_PIECE_WIDTH = 10;
/// Lets the middle ground overshoot a little, so that no seam shows at either end.
constexpr float SEAM_OVERLAP = 0.05f;
constexpr float NARROWEST_FIELD = 56, WIDEST_FIELD = 72;
// The view's full height times the aspect ratio: a half height of 6 would give 12 * 21 / 9 = 28.
constexpr float WIDEST_SCREEN = 2 * Camera::HALF_HEIGHT * 21 / 9;

bool IsParticles(const Renderer& renderer) {
    return renderer.GetComponent<ParticleSystem>() != nullptr;
}

// The bounds of an animated piece can change as it plays, so it is kept out of the measured width.
bool IsStill(const Renderer& renderer) {
    return !renderer.GetComponent<Animator>();
}

bool IsSkyPiece(const Renderer& renderer) {
    return !IsParticles(renderer) && renderer.Bounds().Size().x > SKY_PIECE_WIDTH;
}

// The tag "NotInBounds" lets a template hold scenery that must not widen the playing field.
bool IsGround(const Renderer& renderer) {
    return IsStill(renderer) && !IsParticles(renderer) && renderer.GetObject().tag != "NotInBounds";
}

/// The box around the origin and those of the layer's renderers that count.
Box Measure(const Object& layer, bool (*counts)(const Renderer&)) {
    // Starts at the origin, so pieces that reach from 5 to 60 are measured as 0 to 60.
    Box bounds;
    for (const Renderer* renderer : layer.GetComponentsInChildren<Renderer>()) {
        if (counts(*renderer)) bounds.Enclose(renderer->Bounds());
    }
    return bounds;
}

void DestroyLayer(std::string_view tag) {
    if (Object* layer = Scene::FindByTag(tag)) layer->DestroyNow();
}

/// Puts a copy of the template in the place of the scene's layer with this tag.
Object& ReplaceLayer(const Object& original, const std::string& tag, Object* parent = nullptr) {
    // The old layer goes first, since the new one takes the same tag and a search could otherwise
    // find either.
    DestroyLayer(tag);
    Object& layer = Instantiate(original, parent);
    layer.name = layer.tag = tag;
    for (Renderer* renderer : layer.GetComponentsInChildren<Renderer>()) {
        // Only the sky is given a parent, the camera. Its particles keep their own sorting layer,
        // while everything else in a layer is moved to STAGE.
        const bool isWeather = parent && IsParticles(*renderer);
        if (!isWeather) renderer->sortingLayer = SortingLayer::STAGE;
    }
    return layer;
}

float HalfWidth(const Object& castle) {
    return castle.GetComponent<Collider>()->Bounds().Extents().x;
}

}  // namespace

bool Level::ShouldLoadRetina() {
    constexpr float RETINA_PIXELS = 2048;
    // The longer side counts, so turning the screen makes no difference: 2532 by 1170 passes, 1920
    // by 1080 does not.
    return std::max(Screen::Size().x, Screen::Size().y) >= RETINA_PIXELS;
}

void Level::LoadBackground() {
    if (backgroundPrefab) LoadSky();
    if (foregroundPrefab) LoadForeground();
    if (middlegroundPrefab) LoadMiddleground();
    // The layers can be loaded without a Game, but the music needs one.
    if (Game::instance) Game::instance->backgroundMusic->clip = backgroundMusic;
}

void Level::DestroyBackground() {
    for (const char* tag : {"Background", "Middleground", "Foreground"}) DestroyLayer(tag);
}

void Level::LoadSky() {
    backgroundObject = &ReplaceLayer(*backgroundPrefab, "Background", &Camera::Main()->GetObject());
    backgroundObject->SetX(backgroundObject->Position().x - 0.5f * Measure(*backgroundObject, IsSkyPiece).Center().x);
}

void Level::LoadForeground() {
    foregroundObject = &ReplaceLayer(*foregroundPrefab, "Foreground");
    foregroundBounds = Measure(*foregroundObject, IsGround);
    if (!Game::instance) return;
    Object& left = *Game::instance->screenEdgeLeft;
    Object& right = *Game::instance->screenEdgeRight;
    // Sets each edge outside the field by half its own width, so that its inner side meets the
    // field's end: with the field starting at -30 and a half width of 2, the left one goes to -32.
    left.SetX(foregroundBounds.min.x - HalfWidth(left));
    right.SetX(foregroundBounds.max.x + HalfWidth(right));
}

void Level::LoadMiddleground() {
    middlegroundObject = &ReplaceLayer(*middlegroundPrefab, "Middleground");
    middlegroundBounds = Measure(*middlegroundObject, IsStill);
    if (!foregroundObject) return;

    // Lines up the left ends of both layers. With the foreground starting at -30 and the middle
    // ground at -15, the shift is -15, and the stored bounds are moved by the same amount instead
    // of being measured again.
    const Vec2 shift{foregroundBounds.min.x - middlegroundBounds.min.x, 0};
    const float leftAligned = middlegroundObject->Position().x + shift.x;
    middlegroundObject->SetX(leftAligned);
    middlegroundBounds = {middlegroundBounds.min + shift, middlegroundBounds.max + shift};
    // The room left over is how far the layer may slide: a field of 60 and a middle ground of 40
    // leave 20, so from -15 it ranges from -15.05 to 5.05.
    const float travel = foregroundBounds.Size().x - middlegroundBounds.Size().x;
    middlegroundMovingArea = {{leftAligned - SEAM_OVERLAP, 0}, {leftAligned + travel + SEAM_OVERLAP, 0}};
}

void Level::OnLateFrame() {
    UpdateBackgroundParallax();
}

void Level::UpdateBackgroundParallax() {
    if (!middlegroundObject || !foregroundObject) return;
    // For a field from -30 to 30 and a screen 20 wide, the camera travels 40, from -20 to 20. At x
    // = 0 it has travelled 20, which is 0.5 of the way. A screen as wide as the field leaves no
    // range to divide by, so the layer is then centred.
    const float range = foregroundBounds.Size().x - Game::ScreenWidth();
    const float travelled = Game::CameraX() - (foregroundBounds.min.x + Game::ScreenWidth() / 2);
    middlegroundObject->SetX(
        Lerp(middlegroundMovingArea.min.x, middlegroundMovingArea.max.x, range > 0 ? travelled / range : 0.5f));
}

void Level::CheckLandscape(Problems& problems) const {
    // Returns at once, because the measuring below dereferences the prefabs.
    if (!backgroundPrefab || !middlegroundPrefab || !foregroundPrefab) {
        return problems.Add("a level needs all three layers of a landscape");
    }
    constexpr float TOLERANCE = 0.1f;
    const float field = Measure(*foregroundPrefab, IsGround).Size().x;
    const float middle = Measure(*middlegroundPrefab, IsStill).Size().x;
    problems.Require(field > NARROWEST_FIELD - TOLERANCE && field < WIDEST_FIELD + TOLERANCE,
                     fmt::format("the foreground is {} wide, not {} to {}", field, NARROWEST_FIELD, WIDEST_FIELD));
    // A narrower one could not fill the screen, and one wider than the foreground would have no
    // room to slide.
    problems.Require(middle > WIDEST_SCREEN && middle < field,
                     "the middle ground must be wider than a 21:9 screen and narrower than the foreground");
}

}  // namespace game
