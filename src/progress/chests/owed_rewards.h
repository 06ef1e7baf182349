#pragma once

#include "progress/chests/loot_box_data.h"

namespace game {

/// The rewards of opened chests that have not been handed over yet.
///
/// A chest is spent seconds before its last card appears. The debt is saved together with the spending, and struck
/// off together with each gift, so that not even a killed game loses or repeats a reward.
class OwedRewards {
public:
    static void Add(const LootBoxData::LootBoxItem& reward);
    /// Flying gems start from `origin`, if given.
    static void Give(const LootBoxData::LootBoxItem& reward, Object* origin);
    /// Gives what an earlier run left unpaid.
    static void GiveLeftovers();
};

}  // namespace game
