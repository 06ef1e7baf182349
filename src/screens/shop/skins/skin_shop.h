#pragma once

#include <map>

#include "progress/shop/skin.h"

namespace game {

class MainStatue;
class SelectedSkinPanel;
class UnitSkinDisplay;

/// One skin in the list of the chosen kind.
class SkinCard : public Component {
public:
    static void Describe(Schema<SkinCard>& schema);

    Ref<Image> skinImage, glow, checkBox;
    Ref<Brindak::Skin> skin;
    Ref<Object> costDisplay;
    Ref<Text> gemCost;
};

/// Marks the object that holds a statue's sashes.
class SkinSash : public Component {};

/// The shop's tab of skins.
class SkinShop : public Behaviour {
public:
    using Skin = Brindak::Skin;
    using SkinableUnit = Skin::SkinableUnit;

    /// In the order of the figures.
    static constexpr std::array units{SkinableUnit::MINER, SkinableUnit::ZUDIREDUVE, SkinableUnit::ARCHER,
                                      SkinableUnit::VORIDADA, SkinableUnit::RAZEREVA};

    static void Describe(Schema<SkinShop>& schema);
    /// Lays out the name of each kind that it shows.
    void Check(Problems& problems) const override;

    /// The kind that the tab opens with.
    SkinableUnit selectedUnitToSkin = SkinableUnit::MINER;
    /// Holds a picture for each kind, named after its type in lower case.
    Ref<Object> selectedImage;
    Ref<Text> selectedUnitTitle;
    Ref<SelectedSkinPanel> selectedSkinPanel;
    Ref<MainStatue> mainStatue;
    std::map<SkinableUnit, Ref<UnitSkinDisplay>> unitsToDisplays;

    void SelectUnit(SkinableUnit unit);
    void SelectSkin(Skin& skin);
    /// Lets the skin's kind try it on.
    void DisplaySkin(const Skin& skin);
    /// Dresses every figure in what its kind really wears.
    void SetDisplaysToDefaultSkins();
    /// The finest level of the item that the kind is best known by; none when the skin has no such item.
    static const Sprite* GetSpriteForSkin(UnitType unitType, const Skin& skin);
    void BackButton();

protected:
    void OnEnable() override;

private:
    void ShowCards(UnitType type);
    void SetUpCard(SkinCard& card, UnitType type, Skin& skin);
};

}  // namespace game
