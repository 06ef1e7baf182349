/*
 * Gives a barricade its life on the field: `Init` sets it up with an AI whose update does nothing
 * and with full health, `OnFrame` keeps its bar in line with that health, and `Kill` turns it off
 * amid dust and stone chips. It registers no content fields beyond those of `Structure`.
 */
#include "battle/units/barricade.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "battle/units/health_bar.h"
#include "engine/content/schema.h"
#include "match/game.h"
#include "roster/projectiles/hit_effects.h"

namespace game {
namespace {

constexpr float HEALTH_BAR_RAISE = 2.5f, HEALTH_BAR_SCALE = 0.6f;
constexpr int COLLAPSE_BURSTS = 50;

}  // namespace

ENGINE_REGISTER(Barricade);

void Barricade::Describe(Schema<Barricade>& schema) {
    schema.Extends<Structure>();
}

void Barricade::Init(Team* newTeam) {
    ai = std::make_shared<BarricadeAi>(*this);
    team = newTeam;
    type = Type::BARRICADE;
    health = maxHealth;
    Raise();
}

void Barricade::CreateHealthBar() {
    AttachHealthBar({ColliderBounds().Center().x, RendererBounds().max.y + HEALTH_BAR_RAISE}, HEALTH_BAR_SCALE);
}

void Barricade::OnFrame() {
    if (!healthBar) return;
    // The frame that reveals the bar does not move its fill; easing begins on the next one. Once
    // shown, the bar stays up even if health returns to the maximum.
    if (IsDead()) {
        healthBar->SetShown(false);
    } else if (health < maxHealth && !healthBar->IsShown()) {
        healthBar->SetShown(true);
    } else {
        healthBar->SetBarAmount(health / maxHealth, HealthBar::EASING);
    }
}

void Barricade::Kill(bool, int, bool) {
    std::erase(Game::instance->barricades, this);
    healthBar->SetShown(false);
    GetObject().SetActive(false);
    SoundManager::PlayRandomSound("BarricadeDestroy"_sound, Position());
    AssetCache::GetEffectAt("BarricadeDust"_effect, {X(), Y(), Game::BATTLEFIELD_BOTTOM});
    // Without a particle system the loop ends at its first test, and the wall falls without chips.
    StoneParticleSystem* chips = StoneParticleSystem::instance;
    for (int i = 0; chips && i < COLLAPSE_BURSTS; ++i) {
        const float x = X() + CosmeticRandom().Range(-0.5f, 0.5f);
        chips->EmitAt({x, Game::DepthY(0.5f), CosmeticRandom().Range(-6.5f, -0.5f)});
    }
}

}  // namespace game
