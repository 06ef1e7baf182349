/*
 * Dresses a skeleton figure in a skin and starts it standing. UnitSkinDisplay goes through the
 * overload that finds the unit by the skin's kind, which then hands over to the one that does the
 * work.
 */
#include "screens/shop/skins/skin_preview.h"

#include "battle/asset_cache.h"
#include "battle/units/unit.h"
#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace game {

ENGINE_REGISTER(UnitSkinDisplay);

bool SkinPreview::Dress(SkeletonGraphic& figure, Unit& unit, const Brindak::Skin& skin) {
    if (!figure.HasSkeleton()) {
        Log::Debug("Skeleton is not ready");
        return false;
    }
    figure.GetSkeleton().SetSkin(unit.GetComponentInChildren<SkeletonAnimation>(Search::ALL)->InitialSkin());
    figure.GetSkeleton().SetToSetupPose();
    // The slots are set after the skin and the setup pose, because restoring the pose later could
    // undo them.
    unit.SetSlotsForSkinSelect(figure, skin, LEVEL);
    // The unit must have at least one stand animation, as front() on an empty list is undefined.
    figure.State().SetAnimation(0, unit.StandAnimations().front(), true);
    return true;
}

bool SkinPreview::Dress(SkeletonGraphic& figure, const Brindak::Skin& skin) {
    Unit* unit = AssetCache::GetUnitData(Brindak::Skin::GetTypeFromSkinnableUnit(skin.unit));
    if (!unit) Log::Debug("There is no unit to wear {}", skin.name);
    return unit && Dress(figure, *unit, skin);
}

void UnitSkinDisplay::Describe(Schema<UnitSkinDisplay>& schema) {
    schema.Field("skeleton", &UnitSkinDisplay::skeleton).Field("selectedStar", &UnitSkinDisplay::selectedStar);
}

void UnitSkinDisplay::Init(const Brindak::Skin& skin) {
    unitType = skin.unit;
    // Each starts somewhere else, so that the row does not breathe in step.
    if (SkinPreview::Dress(*skeleton, skin)) skeleton->State().Current(0)->SetTrackTime(CosmeticRandom().Value());
}

}  // namespace game
