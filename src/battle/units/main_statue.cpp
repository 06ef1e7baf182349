/*
 * Adds to the common statue the looks of its upgrades and the rewards of a sash. `Init` picks the
 * crown and scale from campaign upgrade levels and, on the player's side, compares the worn skins.
 * `OnStep` then pays and heals on two separate timers while the skins match, before the base class
 * handles its own income.
 */
#include "battle/units/main_statue.h"

#include "battle/asset_cache.h"
#include "engine/content/schema.h"
#include "match/game.h"
#include "progress/shop/skin_data.h"

namespace game {
namespace {

constexpr int SASH_INCOME = 4, SASH_HEALING = 5;
constexpr float SASH_TEXT_RAISE = 0.2f, CROWN_DEPTH = -0.1f;

std::string FamilyWornBy(UnitType kind) {
    return SkinData::GetCurrentSkin(kind).GetType();
}

}  // namespace

ENGINE_REGISTER(MainStatue);

void MainStatue::SashSkin::Describe(Schema<SashSkin>& schema) {
    schema.Field("name", &SashSkin::name).Field("sprite", &SashSkin::sprite);
}

void MainStatue::Describe(Schema<MainStatue>& schema) {
    schema.Extends<Statue>()
        .Field("crowns", &MainStatue::crowns)
        .Field("scaleIncreasePerLevel", &MainStatue::scaleIncreasePerLevel)
        .AtLeast(0)
        .Field("sashSkins", &MainStatue::sashSkins)
        .Field("passiveSashIncomeAwardPeriod", &MainStatue::passiveSashIncomeAwardPeriod)
        .AtLeast(0)
        .Field("sashHealPeriod", &MainStatue::sashHealPeriod)
        .AtLeast(0);
}

void MainStatue::Check(Problems& problems) const {
    if (!GetObject().rect) Statue::Check(problems);
}

void MainStatue::Init(Team* newTeam) {
    Statue::Init(newTeam);
    SetUpgrades(*this);
    if (IsOnPlayerSide()) SetupSkinSash();
    // These are clock times, not delays: with the default periods, the first payment waits until
    // the clock passes 13 and the first healing until it passes 6.5.
    lastSashIncomeUpdate = 3;
    lastSashHealTime = 1.5f;
}

void MainStatue::SetUpgrades(MainStatue& statue) {
    const int incomeLevel = CampaignData::GetUpgradeLevel(CampaignData::U_STATUE_INCOME);
    for (int i = 0; i < std::ssize(statue.crowns); ++i) {
        Object* crown = statue.crowns[i];
        if (!crown) continue;
        // Level 2 shows `crowns[1]`; level 0, or one beyond the list, shows none. Empty slots are
        // skipped but still count, so the positions keep matching the levels.
        crown->SetActive(incomeLevel == i + 1);
        Game::SetRenderLayer(*crown, statue.Y() + CROWN_DEPTH);
    }
    statue.SetScaleForUpgradeMenu();
}

void MainStatue::SetScaleForUpgradeMenu() {
    const int level = CampaignData::GetUpgradeLevel(CampaignData::U_STATUE_HEALTH);
    GetObject().SetLocalScale(Vec2(1 + scaleIncreasePerLevel * level));
}

void MainStatue::SetupSkinSash() {
    const std::string family = FamilyWornBy(Type::MINER);
    // The miner's skin sets the family to match. Wearing no skin or the default one does not
    // count, and a single differing unit below cancels the match.
    isAllSameSkin = family != SkinData::None().name && family != "default";
    for (const Type kind : {Type::ARCHER, Type::ZUDIREDUVE, Type::VORIDADA, Type::RAZEREVA}) {
        if (FamilyWornBy(kind) != family) isAllSameSkin = false;
    }
    for (const SashSkin& sash : sashSkins) sash.sprite->SetActive(isAllSameSkin && sash.name == family);
}

void MainStatue::OnStep() {
    if (isAllSameSkin && team) {
        if (Time::Now() - lastSashIncomeUpdate > passiveSashIncomeAwardPeriod) {
            Pay(SASH_INCOME, "GoldIncomeSash"_effect, SASH_TEXT_RAISE);
            lastSashIncomeUpdate = Time::Now();
        }
        // The timer does not move at full health, so a wound after a long quiet spell is healed on
        // the next step instead of waiting a whole period.
        if (health < maxHealth && Time::Now() - lastSashHealTime > sashHealPeriod) {
            Heal(SASH_HEALING);
            lastSashHealTime = Time::Now();
        }
    }
    Statue::OnStep();
}

}  // namespace game
