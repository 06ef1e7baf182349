#pragma once

// Rules that several kinds of unit share.

#include <span>

#include "battle/team/team.h"
#include "battle/units/unit.h"
#include "progress/shop/skin.h"
#include "progress/tournament/tournament_data.h"

namespace game {

/// Saves a template's value at a copy's first initialisation and restores it at each later one, so that upgrades
/// never compound.
template <class T>
void KeepOriginal(const Unit& unit, T& tuned, T& original) {
    if (unit.hasInited) {
        tuned = original;
    } else {
        original = tuned;
    }
}

/// What an armory upgrade adds to `base`: `factorPerLevel` of it for each level bought.
float UpgradeGain(float base, float factorPerLevel, std::string_view upgrade);

/// Whether the unit is the player's, in a tournament entered with this avatar.
bool HasAvatarPerk(const Unit& unit, TournamentData::AvatarType avatar);

/// The power of this item while it is active for the unit's side, or none.
template <class Power>
Power* ActivePower(const Unit& unit, ShopData::Item item) {
    return unit.team ? dynamic_cast<Power*>(unit.team->GetSpell(item)) : nullptr;
}

/// Shows or hides an effect that a unit carries, at the unit's depth.
void ShowCarriedEffect(Object& effect, bool isShown, const Unit& carrier);

/// A slot of the skeleton, and the upgrade whose level picks its attachment.
struct UpgradeSlot {
    const char* slot;
    const char* upgrade;
};

/// The slots that a kind's skins dress.
struct Wardrobe {
    Brindak::Skin::SkinableUnit kind;
    std::span<const UpgradeSlot> slots;

    /// In the unit's current skin, at the levels bought.
    void Dress(Unit& unit, SkeletonAnimation& skeleton) const;
    void DressPreview(Unit& unit, SkeletonGraphic& skeleton, const Brindak::Skin& skin, int level) const;
};

/// Whether `other` is on the side that `unit` faces.
bool IsAhead(const Unit& unit, const Unit& other);
/// The distance over the ground.
float DistanceBetween(const Unit& unit, const Component& other);
/// The horizontal velocity; 0 for what has no body.
float VelocityX(const Unit& unit);

/// Hurls `target` away from `attacker`, unless it has no body or is already falling.
void ThrowBack(const Unit& attacker, Unit& target);
/// The word and the clang of a blow that has done nothing.
void ShowBlockedBlow(Unit& unit);

}  // namespace game
