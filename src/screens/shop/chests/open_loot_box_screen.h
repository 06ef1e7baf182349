#pragma once

#include "progress/chests/loot_box_data.h"

namespace game {

/// The screen on which a chest opens and its rewards are handed over.
///
/// Whatever its cards still owe is given when it goes, or when the next chest takes their place.
class OpenLootBoxScreen : public Behaviour {
public:
    static void Describe(Schema<OpenLootBoxScreen>& schema);
    void Check(Problems& problems) const override;

    std::optional<LootBoxData::LootBox> lootBox;
    /// The first two show while chests remain.
    Ref<Button> openNext, openNextOnOpenScreen, buyMore;
    /// The parent of the four cards.
    Ref<Object> items;
    Ref<Text> inventoryCount, inventoryCountOnMainLootBoxMenu;
    /// Its "open" starts the chest's animation, and activates the cards one by one.
    Ref<Animator> openChestAnimator;
    Ref<Object> openMenu;
    Ref<SkeletonGraphic> chestAnimator;

    /// Finds or creates the screen. Whatever `openBox` says, a chest is spent only when the player opens it there.
    static void Show(bool openBox);
    /// Shows the screen with this chest's rewards on its cards.
    static void OpenLootBox(const LootBoxData::LootBox& opened);
    static bool IsShowing();

    /// Opens another chest.
    void OpenLootBox();
    /// Gives ten chests, free of charge.
    void BuyLootBoxes();
    void StartChestAnimation();
    void Close();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static OpenLootBoxScreen& FindOrCreate();
    void Present(const LootBoxData::LootBox& opened);
};

/// Receives the events of the opening animation.
class AnimationChestEvent : public Behaviour {
public:
    static void Describe(Schema<AnimationChestEvent>& schema);

    Ref<OpenLootBoxScreen> openLootBoxScreen;

    void StartChestAnimation() { openLootBoxScreen->StartChestAnimation(); }
    void PlaySound(const std::string& sound);
};

}  // namespace game
