#pragma once

#include "common/prelude.h"

namespace game {

/// The shop's tab of chests.
class ChestMenu : public Behaviour {
public:
    static void Describe(Schema<ChestMenu>& schema);

    Ref<Text> lootBoxCount, numberOfStars;
    Ref<Object> collectStarChestsPanel, buyChestsPanel;
    /// Optional; shows when opening will cost a video.
    Ref<Object> videoIcon;

    void OpenLootBox();
    void CollectStarChests();

protected:
    void OnEnable() override;
    void OnFrame() override;
};

/// The number of chests, hidden while there are none.
class ChestInventoryCount : public Behaviour {
public:
    static void Describe(Schema<ChestInventoryCount>& schema);

    Ref<Object> partToHide;
    Ref<Text> inventory;

protected:
    void OnFrame() override;
};

/// Shows something only while the player has a chest.
class HideOrShowOpenChest : public Behaviour {
public:
    static void Describe(Schema<HideOrShowOpenChest>& schema);

    Ref<Object> contentToShow;

    /// Brings up the opening screen, for a button among that content.
    void OpenChests();

protected:
    void OnFrame() override;
};

/// The stars gathered towards the next chest.
class StarsPanel : public Behaviour {
public:
    static void Describe(Schema<StarsPanel>& schema);

    Ref<Text> currentStars;
    Ref<Image> currentStarsBar;

protected:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

}  // namespace game
