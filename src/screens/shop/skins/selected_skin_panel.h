#pragma once

#include "progress/shop/skin.h"

namespace game {

class SkinShop;

/// One line of a skin's description.
class SkinDescriptionBox : public Behaviour {
public:
    static void Describe(Schema<SkinDescriptionBox>& schema);

    Ref<Text> description;

protected:
    void OnFrame() override;
};

/// The chosen skin's perks, items and price, with the control that buys or equips it.
class SelectedSkinPanel : public Behaviour {
public:
    static void Describe(Schema<SelectedSkinPanel>& schema);

    Ref<Text> title, cost;
    /// Holds the lines of the description.
    Ref<Object> descriptionTransform;
    /// Wears every item of every skin.
    Ref<SkeletonGraphic> displayItemSkeleton;
    Ref<Brindak::Skin> selectedSkin;
    Brindak::Skin::SkinableUnit selectedUnit{};
    Ref<Button> equipButton, buyButton;
    Ref<Object> costDisplay, equippedMark, noEquipDuringActiveGame;
    Ref<SkinShop> skinShop;

    void SelectSkin(Brindak::Skin& skin);
    /// Lays out every skin's title, and each line of its description in a box of its own.
    void Check(Problems& problems) const override;

private:
    void ShowDescription(const std::string& description);
    void ShowControls(const Brindak::Skin& skin);
    void ShowItems(const Brindak::Skin& skin);
    void Buy();
    void Equip();
};

}  // namespace game
