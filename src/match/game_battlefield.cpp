/*
 * Lays out the battlefield and moves the camera across it. The inner sides of the two screen edges
 * give the field's width, SetUpScrollRect() turns that into cameraBounds, and SetCameraPosition()
 * and ScrollRectMove() convert between a world x within those bounds and a scroll position from 0
 * to 1. Mines are measured from a castle or from the midpoint of the statues, where the barricade
 * also stands, so edges, statues and teams must exist before these are placed.
 */
#include <span>

#include "battle/asset_cache.h"
#include "battle/team/mine.h"
#include "battle/team/team.h"
#include "battle/units/barricade.h"
#include "battle/units/statue.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "match/game.h"
#include "match/levels/level.h"
#include "match/user_interface.h"
#include "progress/endless_deads_data.h"

namespace game {

namespace {

/// A mine near a castle.
struct CastleMine {
    /// From the castle towards the enemy.
    float distance;
    // A fraction that InitMine() turns into a y through DepthY().
    float depth;
    /// To the right, on either side.
    float shift = 0;
};

// With a castle at x = 40 and a direction of -1, the first two mines start from 29.5 and 29.75:
// the distance is mirrored, the shift is not.
constexpr CastleMine STANDARD_MINES[] = {{10.5f, 0.8f}, {10.5f, 0.2f, 0.25f}, {14, 0.5f}, {17.5f, 0.8f}};
constexpr CastleMine LIMITED_MINES[] = {{12, 0.6f}, {22.5f, 0.4f}};

/// A mine of the gold rush. Those left of the field's middle follow the player's perspective.
struct MiddleMine {
    // From the midpoint of the statues; its sign also picks the team in InitMinesForGoldRush().
    float offset;
    float depth;
};

constexpr MiddleMine GOLD_RUSH_MINES[] = {{-10.5f, 0.2f}, {-10.5f, 0.8f}, {10.5f, 0.2f}, {10.5f, 0.8f},
                                          {-1.5f, 0.5f},  {1.5f, 0.5f},   {-1.5f, 0.2f}, {1.5f, 0.8f},
                                          {-3.5f, 0.8f},  {3.5f, 0.2f},   {-3.5f, 0.2f}, {3.5f, 0.8f},
                                          {-5.5f, 0.4f},  {5.5f, 0.7f},   {-4.8f, 0.7f}, {4.8f, 0.4f}};

// Gold rush gets an empty span, so InitMinesForATeam() places nothing for it. The spans outlive
// the call because the arrays are static.
std::span<const CastleMine> CastleMines(Level::GOLD_DISTRIBUTION_TYPE distribution) {
    if (distribution == Level::GOLD_DISTRIBUTION_TYPE::STANDARD) return STANDARD_MINES;
    if (distribution == Level::GOLD_DISTRIBUTION_TYPE::LIMITED) return LIMITED_MINES;
    return {};
}

}  // namespace

void Game::SetRenderLayer(Object& object, float y) {
    object.SetZ(y);
}

// Without a reference, the object's own y decides.
void Game::SetRenderLayer(Object& object, const Object* reference) {
    object.SetZ((reference ? *reference : object).Position().y);
}

// Lower on the field means a higher order: y = -1.25 gives 125, y = 1.25 gives -125.
int Game::layerOrder(float y) {
    return RoundToInt(-100 * y);
}

// Linear between the two edges and not clamped, so a y outside the battlefield is extrapolated.
float Game::BattlefieldScale(float y) {
    return TOP_SCALE + (BOTTOM_SCALE - TOP_SCALE) * (BATTLEFIELD_TOP - y) / (BATTLEFIELD_TOP - BATTLEFIELD_BOTTOM);
}

float Game::ScreenWidth() {
    return Camera::ViewWidth();
}

// Tests the position alone, not the object's width, so something half visible at the edge can
// count as off screen.
bool Game::IsOnScreen(Vec3 position) {
    return std::abs(position.x - CameraX()) < ScreenWidth() / 2;
}

// Null when the location is off screen, so callers must check the result. The float is ignored.
Object* Game::SpawnEffect(const std::string& name, float, Vec3 location, std::string_view sortingLayer) {
    if (!IsOnScreen(location)) return nullptr;
    Object& effect = AssetCache::GetEffectAt(name, location);
    if (auto* renderer = effect.GetComponent<Renderer>()) renderer->SetSortingLayer(sortingLayer);
    return &effect;
}

float Game::LeftEdge() const {
    return screenEdgeLeft->GetComponent<Collider>()->Bounds().max.x;
}

float Game::RightEdge() const {
    return screenEdgeRight->GetComponent<Collider>()->Bounds().min.x;
}

float Game::CameraX() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Position().x : 0;
}

void Game::SetUpCamera() {
    SetUpScrollRect();
    SetCameraPosition(screenEdgeLeft->Position().x, 1);
    backgroundScrollRect->onScrolled.Add(this, [this](Vec2 position) { ScrollRectMove(position); });
    Screen::Resized().Add(this, [this] {
        SetUpScrollRect();
        SetCameraPosition(CameraX(), 1);
    });
}

void Game::SetUpScrollRect() {
    const float fieldWidth = RightEdge() - LeftEdge();
    // The camera stops half a screen short of each edge: edges at -30 and 30 with a screen 20 wide
    // allow -20 to 20. A field narrower than the screen leaves zero width, which pins the camera
    // to the centre.
    cameraBounds = Box::Around({(RightEdge() + LeftEdge()) / 2, 0}, {std::max(0.f, fieldWidth - ScreenWidth()), 0});

    // One screen of content is one screen of battlefield, so the ground stays under the finger.
    const float height = 2 * Camera::HALF_HEIGHT * PIXELS_PER_UNIT;
    backgroundViewPort->rect->sizeDelta = {ScreenWidth() * PIXELS_PER_UNIT, height};
    backgroundContent->rect->sizeDelta = {fieldWidth * PIXELS_PER_UNIT, height};
    // This loses the scroll position, so SetUpCamera() calls SetCameraPosition() after each
    // set-up.
    backgroundContent->rect->anchoredPosition = Vec2(0);
}

// A lerp of 1 jumps, a smaller one goes part of the way. From 0 towards 30 at 0.5, with bounds of
// -20 to 20, x is 15 and the scroll position (15 + 20) / 40 = 0.875.
void Game::SetCameraPosition(float position, float lerp) {
    const float x = Clamp(Lerp(CameraX(), position, lerp), cameraBounds.min.x, cameraBounds.max.x);
    const float range = cameraBounds.Size().x;
    backgroundScrollRect->SetNormalizedPosition(
        {range > 0 ? (x - cameraBounds.min.x) / range : 0, backgroundScrollRect->NormalizedPosition().y});
    // Moved directly, because ScrollRectMove() ignores scrolling while a unit is selected or once
    // a team has won.
    Camera::Main()->GetObject().SetX(x);
}

void Game::ScrollRectMove(Vec2 normalizedPosition) {
    if (UserInterface::instance->UnitSelected() || winningTeam) return;
    Camera::Main()->GetObject().SetX(Lerp(cameraBounds.min.x, cameraBounds.max.x, normalizedPosition.x));
    Level::instance->UpdateBackgroundParallax();
}

float Game::MidpointOfStatues() const {
    return (friendlyStatue->Position().x + enemyStatue->Position().x) / 2;
}

void Game::InitMines() {
    const Level& level = *Level::instance;
    InitMinesForATeam(*friendlyTeam, *screenEdgeLeft);
    if (level.levelType == Level::LEVEL_TYPE::STANDARD) InitMinesForATeam(*enemyTeam, *screenEdgeRight);
    if (level.goldDistrubtionType == Level::GOLD_DISTRIBUTION_TYPE::GOLD_RUSH) InitMinesForGoldRush();
}

void Game::InitMinesForATeam(Team& team, const Object& castle) {
    for (const CastleMine& mine : CastleMines(Level::instance->goldDistrubtionType)) {
        InitMine(team, castle.Position().x + static_cast<float>(team.direction) * mine.distance + mine.shift,
                 mine.depth);
    }
}

void Game::InitMinesForGoldRush() {
    for (const MiddleMine& mine : GOLD_RUSH_MINES) {
        // The team only supplies the perspective offset; InitMine() records no owner.
        InitMine(mine.offset < 0 ? *friendlyTeam : *enemyTeam, MidpointOfStatues() + mine.offset, mine.depth);
    }
}

void Game::InitMine(Team& team, float x, float depthFraction) {
    const float y = DepthY(depthFraction);
    Object& mine = Instantiate("Mine"_template);
    mine.SetPosition({x + team.GetXOffsetFromY(x, y), y, 0});
    mines.push_back(mine.GetComponent<Mine>());
}

void Game::InitBarricades() {
    Level& level = *Level::instance;
    if (CampaignData::IsInEndlessDeadsMode() && EndlessDeadsData::_hasBarricade()) {
        // Must precede the check below, which is what builds the barricade. The stored one is then
        // used up, so it serves a single battle.
        level.hasBarricades = true;
        EndlessDeadsData::SetHasBarricade(false);
    }
    if (level.hasBarricades) InitBarricade();
}

void Game::InitBarricade() {
    auto* barricade = Unit::CreateUnit(NeededKind<UnitType::BARRICADE>()).GetComponent<Barricade>();
    barricade->GetObject().SetPosition({MidpointOfStatues(), DepthY(0.5f), 0});
    barricade->GetObject().SetLocalScale({-1, 1});
    barricade->Init(nullptr);
    barricades.push_back(barricade);
}

}  // namespace game
