#pragma once

#include "progress/shop/skin.h"

namespace game {

class Unit;

/// Dresses the figures of the skin screens and of the chests' cards.
struct SkinPreview {
    /// Beyond every upgrade, so that each slot shows its finest item.
    static constexpr int LEVEL = 10;

    /// Makes the figure stand as the unit would in this skin. False, changing nothing, when it has no skeleton.
    static bool Dress(SkeletonGraphic& figure, Unit& unit, const Brindak::Skin& skin);
    /// The same with the asset cache's template of the skin's kind; false also when there is none.
    static bool Dress(SkeletonGraphic& figure, const Brindak::Skin& skin);
};

/// One kind's figure in the skins tab.
class UnitSkinDisplay : public Behaviour {
public:
    static void Describe(Schema<UnitSkinDisplay>& schema);

    Ref<SkeletonGraphic> skeleton;
    Ref<Object> selectedStar;
    Brindak::Skin::SkinableUnit unitType{};

    void Init(const Brindak::Skin& skin);
    void SetSelected(bool value) { selectedStar->SetActive(value); }
};

}  // namespace game
