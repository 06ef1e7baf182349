/*
 * Runs a side's statue: its upgraded health, its passive gold, its health bar and its fall. `Init`
 * must come before the steps, since it sets the team that is paid and starts the income clock.
 * `Pay` serves both the passive income here and the sash income of `MainStatue`.
 */
#include "battle/units/statue.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/ai.h"
#include "battle/units/health_bar.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "match/game.h"
#include "services/ads/ad_helper.h"

namespace game {
namespace {

constexpr float HEALTH_BAR_RAISE = 0.65f, INCOME_TEXT_SHIFT = 0.3f;

}  // namespace

ENGINE_REGISTER(Statue);
ENGINE_REGISTER(StatueDeath);

void Statue::Describe(Schema<Statue>& schema) {
    schema.Extends<Structure>()
        .Field("passiveIncomePerSecond", &Statue::passiveIncomePerSecond)
        .AtLeast(0)
        .Field("passiveIncomeUpgradePerLevel", &Statue::passiveIncomeUpgradePerLevel)
        .AtLeast(0)
        .Field("passiveIncomeAwardPeriod", &Statue::passiveIncomeAwardPeriod)
        .AtLeast(0)
        .Field("isPassiveIncomeEnabled", &Statue::isPassiveIncomeEnabled)
        .Field("statueHealthUpgradePercentagePerLevel", &Statue::statueHealthUpgradePercentagePerLevel)
        .AtLeast(0)
        .Field("towerPowerAnimator", &Statue::towerPowerAnimator)
        .Field("shadow", &Statue::shadow);
}

void Statue::Check(Problems& problems) const {
    Structure::Check(problems);
    problems.Require(prefabType == Type::STATUE, "prefabType must be STATUE");
    problems.Require(towerPowerAnimator, "towerPowerAnimator is not set");
}

// Replaces the maximum as well as the current health, so a call after `Init` overrides the upgrade
// bonus.
void Statue::SetHealth(int newHealth) {
    maxHealth = health = static_cast<float>(newHealth);
}

void Statue::Init(Team* newTeam) {
    ai = std::make_shared<StatueAi>(*this);
    team = newTeam;
    type = Type::STATUE;
    // The bonus is a share of the base for each level: 1000 health at 0.1 per level becomes 1200
    // at level 2. It is added to `maxHealth` itself, so a second `Init` on the same statue would
    // raise it again.
    maxHealth += maxHealth * statueHealthUpgradePercentagePerLevel *
                 CampaignData::GetUpgradeLevel(CampaignData::U_STATUE_HEALTH);
    health = maxHealth;
    Raise();
    // Starting from now makes the first payment wait a full period.
    lastPassiveIncomeTime = Time::Now();
    Log::Debug("STATUE HEALTH: {} {}", healthBar->GetObject().name, team->direction);
}

void Statue::CreateHealthBar() {
    float y = RendererBounds().max.y + HEALTH_BAR_RAISE;
    if (const Object* boundary = Game::instance->hudBoundary) {
        const Box area = boundary->LocalRect();
        // The lower edge of the HUD boundary, in world space, caps the bar's height so that a tall
        // statue does not push it under the HUD. A bar due at 5.65 with the edge at 5.2 is placed
        // at 5.2.
        const float ceiling = (boundary->LocalToWorld() * area).min.y;
        ADHelper::Log(fmt::format("Canvas space: {}", area.min.y));
        ADHelper::Log(fmt::format("World y: {}", ceiling));
        ADHelper::Log(fmt::format("Health bar y: {}", y));
        y = std::min(y, ceiling);
        ADHelper::Log(fmt::format("Adjusted bar y: {}", y));
    }
    AttachHealthBar({ColliderBounds().Center().x, y}, 1);
}

void Statue::OnStep() {
    if (!team || !isPassiveIncomeEnabled || Time::Now() - lastPassiveIncomeTime <= passiveIncomeAwardPeriod) return;
    const float perSecond = passiveIncomePerSecond +
                            passiveIncomeUpgradePerLevel * CampaignData::GetUpgradeLevel(CampaignData::U_STATUE_INCOME);
    // Rounded down once per payment: 1.5 a second over 5 seconds is 7.5 and pays 7. The fraction
    // is not carried over, nor is the time by which the step overshot the period.
    Pay(static_cast<int>(std::floor(perSecond * passiveIncomeAwardPeriod)), "GoldIncome"_effect, 0);
    lastPassiveIncomeTime = Time::Now();
}

// Needs a team, which both callers test first. Either side gets the gold, but only the player's
// side sees the text.
void Statue::Pay(int amount, std::string_view effect, float raise) {
    team->gold += amount;
    if (!IsOnPlayerSide()) return;
    const Box bounds = ColliderBounds();
    AssetCache::ShowTextEffect(effect, {bounds.Center().x + INCOME_TEXT_SHIFT, bounds.max.y + raise},
                               fmt::format("+{}", amount));
}

void Statue::OnFrame() {
    // A living statue leaves its bar to `UpdateHealthBar`; a dead one keeps it hidden.
    if (!IsDead()) return UpdateHealthBar();
    if (healthBar) healthBar->SetShown(false);
}

// Leaves the team's unit list and disables this component, but does not deactivate the whole
// object as a barricade does. The bar and shadow are therefore hidden one by one, and the shadow
// is optional.
void Statue::Kill(bool, int, bool) {
    std::erase(team->units, this);
    SetEnabled(false);
    healthBar->SetShown(false);
    if (shadow) shadow->SetActive(false);
    SoundManager::PlayRandomSound("StatueDestroy"_sound, Position());
}

void StatueDeath::Describe(Schema<StatueDeath>& schema) {
    schema.Field("statueParent", &StatueDeath::statueParent);
}

}  // namespace game
