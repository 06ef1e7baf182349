#pragma once

#include "progress/shop/skin.h"

namespace game {

class Unit;

/// A plain way to dress the army: a list of kinds, then a list of the chosen kind's skins.
class SelectSkinMenu : public Behaviour {
public:
    static void Describe(Schema<SelectSkinMenu>& schema);

    Ref<Object> selectUnit, selectSkin;

    /// Takes the kind's template.
    void ShowSkinSelection(Unit& unit);
    void BackToUnitSelectMenu();

protected:
    void OnEnable() override { BackToUnitSelectMenu(); }
    void OnStart() override;
};

/// One kind in the first list, wearing its equipped skin.
class SelectUnitToSkinCard : public Behaviour {
public:
    static void Describe(Schema<SelectUnitToSkinCard>& schema);
    void Check(Problems& problems) const override;

    Ref<SkeletonGraphic> skeleton;
    Ref<SelectSkinMenu> selectSkinMenu;
    std::string defaultSkin, standAnimation;
    Ref<Unit> unit;

protected:
    void OnStart() override;
    void OnFrame() override;
};

/// One skin in the second list.
class SelectSkinCard : public Behaviour {
public:
    static void Describe(Schema<SelectSkinCard>& schema);

    Ref<SkeletonGraphic> skeleton;
    Ref<Object> selectButton, buySkinButton;
    Ref<SelectSkinMenu> selectSkinMenu;
    Ref<Unit> unit;
    Ref<Brindak::Skin> skin;
    Ref<Text> title, description, buySkinPrice;

    void Setup(Unit& wearer, Brindak::Skin& shown);
    /// Lays out every skin's title and description.
    void Check(Problems& problems) const override;
    /// Equips the skin, buying it first if need be.
    void TapSkinButton();
    void SelectSkin();
    void BuySkin();
};

}  // namespace game
