// What a unit wears, and what is shown around it.

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/team/team.h"
#include "battle/units/health_bar.h"
#include "battle/units/unit.h"
#include "engine/content/problems.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/text/translations.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/user_interface.h"
#include "roster/projectiles/arrow.h"

namespace game {

// Names of this kind are translation terms, so each is tested with Translations::Has.
const NeededName::Kind TICK{"term", &Translations::Has};

namespace {

constexpr const char* TICK_EFFECT = "BlockTick"_effect;

// The words that spring up over a unit, laid out in the effect that shows them.
[[maybe_unused]] const bool isChecked = Problems::AddCheck([](Problems& problems) {
    for (const Object* effect : Templates::InFolder("Effects")) {
        const Text* word = effect->GetComponentInChildren<Text>(Search::ALL);
        // Only the effect named TICK_EFFECT is of interest, and only if it holds a Text; that one
        // text then has to pass CheckTerm for each filed term.
        if (effect->name != TICK_EFFECT || !word) continue;
        for (const std::string& term : NeededName::Filed(TICK)) word->CheckTerm(problems, term);
    }
});

constexpr float HEALTH_BAR_SCALE = 0.37f;
/// Texts appear this share of a unit's half height above its centre.
constexpr float TEXT_RAISE = 1 / 1.8f;

// An empty attachment means "leave the slot as it is", not "bare the slot". A name that the
// skeleton does not have costs a warning in the log and nothing more.
void Wear(Skeleton& skeleton, std::string_view slot, std::string_view attachment) {
    if (attachment.empty() || skeleton.SetAttachment(slot, attachment)) return;
    Log::Warning("Can't find skin: no attachment {} for the slot {}", attachment, slot);
}

}  // namespace

// The enemy skin counts only off the player's side, and only if one is set; otherwise both sides
// share `skin`. If the chosen name is empty, the skeleton keeps the skin it has.
void Unit::ApplySkeletonSkin(const Team& side) {
    const std::string& name = !side.IsPlayerSide() && !enemySkin.empty() ? enemySkin : skin;
    if (!name.empty()) GetComponentInChildren<SkeletonAnimation>()->GetSkeleton().SetSkin(name);
}

void Unit::SetToSetupPose() {
    skeletonAnimation->GetSkeleton().SetToSetupPose();
}

void Unit::SetSlots(SkeletonAnimation& skeleton) {
    SetSlot(skeleton, SLOT_ARROW, slot_arrow1);
    SetSlot(skeleton, SLOT_HELMET, slot_helm);
    SetSlot(skeleton, SLOT_WEAPON, slot_weapon);
    SetSlot(skeleton, SLOT_BAG, slot_bag);
    SetSlot(skeleton, SLOT_QUIVER, slot_quiver);
}

// An override left empty keeps what the slot already wears, so a level names only what differs.
// For a slot that both this and SetSlots fill, the later call wins, so the overrides have to come
// second.
void Unit::SetCustomSlots(const Level::UnitOverrides& overrides) {
    SetSlot(*skeletonAnimation, SLOT_ARROW, overrides.slot_arrow);
    SetSlot(*skeletonAnimation, SLOT_HELMET, overrides.slot_helm);
    SetSlot(*skeletonAnimation, SLOT_WEAPON, overrides.slot_weapon);
    SetSlot(*skeletonAnimation, SLOT_BAG, overrides.slot_bag);
    SetSlot(*skeletonAnimation, SLOT_QUIVER, overrides.slot_quiver);
}

void Unit::SetSlot(SkeletonAnimation& skeleton, std::string_view slot, std::string_view attachment) {
    Wear(skeleton.GetSkeleton(), slot, attachment);
}

void Unit::SetSlot(SkeletonGraphic& skeleton, std::string_view slot, std::string_view attachment) {
    Wear(skeleton.GetSkeleton(), slot, attachment);
}

void Unit::SetStar(bool isSelected) {
    if (!skeletonAnimation) return;
    const char* star = IsOnPlayerSide() ? "Starwdropshadow" : "StarEnemy";
    // This goes straight to SetAttachment because here the empty name has to take the star off;
    // Wear would skip it and leave the star showing.
    skeletonAnimation->GetSkeleton().SetAttachment(starSlot, isSelected ? star : "");
}

void Unit::SelectedUnit() {
    SoundManager::PlayAtCamera("UnitSelected"_sound);
    Object& ring = AssetCache::GetEffect(IsHugeGiant() ? "UnitSelectLarge"_effect : "UnitSelect"_effect);
    // As a child of the unit, the ring moves along with it.
    ring.SetParent(&GetObject());
    ring.SetPosition(Position());
    // Selecting a unit must not cut short a run, a block or an attack, so the gesture plays only
    // from a stand.
    if (IsInStandAnimation()) PlayAnimation(unitSelectedAnimation, false);
}

// The bar is centred on the collider and sits healthBarHeadOffset above its top edge, so the
// collider has to be in place first.
void Unit::CreateHealthBar() {
    const Box bounds = boxCollider2d->Bounds();
    AttachHealthBar({bounds.Center().x, bounds.max.y + healthBarHeadOffset}, HEALTH_BAR_SCALE);
}

HealthBar& Unit::AttachHealthBar(Vec2 position, float scale) {
    Object& canvas = Instantiate("HealthBarCanvas"_template, &GetObject());
    // On a mirrored owner it still fills from the left.
    canvas.SetLocalScale(canvas.LocalScale() * Vec2(Sign(GetObject().LocalScale().x), 1) * scale);
    canvas.SetPosition(Vec3(position, 0));
    healthBar = canvas.GetComponent<HealthBar>();
    // The bar stays hidden until ShowHealthBar asks for it. That first showing then counts as a
    // new appearance, not as a change to a visible bar.
    healthBar->SetShown(false);
    return *healthBar;
}

void Unit::UpdateHealthBar() {
    // Both conditions must hold: health at least a whole point away from the maximum, and a recent
    // change. With a maximum of 100, health of 99.5 shows no bar, while 99 shows one until
    // healthBarShowTimeAfterChange has passed.
    ShowHealthBar(std::abs(health - maxHealth) >= 1 && Time::Now() - lastHealthChange < healthBarShowTimeAfterChange);
}

void Unit::ShowHealthBar(bool isShown) {
    HealthBar* bar = healthBar;
    if (!bar || !UserInterface::instance) return;
    bar->UpdateStatus(*this);
    if (isShown) {
        // A bar already on show gets EASING, and one that is just appearing gets 1. IsShown must
        // therefore be asked before SetShown below changes its answer.
        bar->SetBarAmount(health / maxHealth, bar->IsShown() ? HealthBar::EASING : 1);
        Game::SetRenderLayer(bar->GetObject(), &GetObject());
    }
    bar->SetShown(isShown);
}

Vec3 Unit::FloatingTextPosition() const {
    const Box bounds = RendererBounds();
    // With the centre at 2 and a half height of 0.9, the text appears at 2 + 0.9 / 1.8 = 2.5. The
    // depth is the unit's own Y, not the raised height, so the text is placed in depth where the
    // unit stands.
    return {bounds.Center().x, bounds.Center().y + bounds.Extents().y * TEXT_RAISE, Y()};
}

void Unit::ShowBlockTick(std::string_view term) {
    AssetCache::ShowTextEffect(TICK_EFFECT, FloatingTextPosition(), Translations::GetOrTerm(term));
}

// Attack and Block call this before they change the pose. It reaches arrows anywhere below the
// unit and deactivates them through their own SetInActive.
void Unit::RemoveAllArrows() {
    for (Arrow* arrow : GetComponentsInChildren<Arrow>()) arrow->SetInActive();
}

}  // namespace game
