/*
 * Holds the arithmetic, the dressing and the blow effects that more than one kind of unit draws
 * on. The functions keep no state of their own: they read upgrade levels and tournament data, and
 * act on the unit or effect passed in.
 */
#include "roster/units/kind_rules.h"

#include "battle/sound/sound_manager.h"
#include "engine/physics/body.h"
#include "match/game.h"
#include "progress/campaign_data.h"
#include "progress/shop/skin_data.h"

namespace game {

// Gives only the addition: a base of 100 at 0.3 per level yields 60 at level 2, and 0 when nothing
// is bought.
float UpgradeGain(float base, float factorPerLevel, std::string_view upgrade) {
    return base * factorPerLevel * CampaignData::GetUpgradeLevel(upgrade);
}

bool HasAvatarPerk(const Unit& unit, TournamentData::AvatarType avatar) {
    return unit.IsOnPlayerSide() && CampaignData::IsInTournamentMode() && TournamentData::GetAvatarType() == avatar;
}

void ShowCarriedEffect(Object& effect, bool isShown, const Unit& carrier) {
    if (effect.IsActiveSelf() != isShown) effect.SetActive(isShown);
    // Repeated on every call while shown, because the carrier's depth changes as it moves.
    if (isShown) Game::SetRenderLayer(effect, &carrier.GetObject());
}

void Wardrobe::Dress(Unit& unit, SkeletonAnimation& skeleton) const {
    const Brindak::Skin& skin = unit.GetCurrentSkin();
    // Compared by address: a unit without a skin keeps the slots it has.
    if (&skin == &SkinData::None()) return;
    for (const auto& [slot, upgrade] : slots) {
        const int level = CampaignData::GetUpgradeLevel(upgrade);
        unit.SetSlot(skeleton, slot, SkinData::GetAttachment(kind, skin.name, slot, level).value_or(""));
    }
}

// One level serves all slots here, whereas Dress looks up each slot's own upgrade.
void Wardrobe::DressPreview(Unit& unit, SkeletonGraphic& skeleton, const Brindak::Skin& skin, int level) const {
    for (const UpgradeSlot& each : slots) {
        unit.SetSlot(skeleton, each.slot, SkinData::GetAttachment(kind, skin.name, each.slot, level).value_or(""));
    }
}

bool IsAhead(const Unit& unit, const Unit& other) {
    return Sign(other.X() - unit.X()) == unit.directionFacing;
}

float DistanceBetween(const Unit& unit, const Component& other) {
    return glm::distance(Vec2(unit.Position()), Vec2(other.Position()));
}

float VelocityX(const Unit& unit) {
    return unit.rigidbody2d ? unit.rigidbody2d->Velocity().x : 0;
}

void ThrowBack(const Unit& attacker, Unit& target) {
    if (!target.rigidbody2d || target.IsFalling()) return;
    // A push power of 10 gives a force between 40 and 90.
    const float force = attacker.attackPushPower * 2 * Random().Range(2.f, 4.5f);
    target.rigidbody2d->AddForce({force * Sign(target.X() - attacker.X()), 0});
}

void ShowBlockedBlow(Unit& unit) {
    unit.ShowBlockTick("Block"_tick);
    SoundManager::PlayRandomSound(
        "ImpactShield"_sound, unit.Position(),
        {.volume = 0.4f, .onlyIfOnScreen = true, .priority = 253, .group = SoundGroup::DUCK3});
}

}  // namespace game
