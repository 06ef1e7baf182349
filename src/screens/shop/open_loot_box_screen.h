#pragma once

#include "progress/loot_box_data.h"

namespace game {

/// The screen on which a chest opens and its rewards are handed over.
class OpenLootBoxScreen : public Behaviour {
public:
    /// Finds or creates the screen.
    static void Show();
    /// Shows the screen with this chest's rewards on its cards.
    static void OpenLootBox(const LootBoxData::LootBox& lootBox);
};

}  // namespace game
