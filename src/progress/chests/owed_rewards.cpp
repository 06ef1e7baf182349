/*
 * Remembers by name, in the store, which chest rewards are still to be handed over. Add appends a
 * name, Give strikes one off and hands the reward over, and GiveLeftovers pays what is still
 * listed and then empties the list.
 */
#include "progress/chests/owed_rewards.h"

#include "engine/store/store.h"
#include "progress/record.h"

namespace game {
namespace {

using LootBoxItem = LootBoxData::LootBoxItem;

constexpr const char* KEY = "owedChestRewards";

/// Unlike its place in the table, a reward's name is the same in every run.
std::string NameOf(const LootBoxItem& reward) {
    if (reward.lootType == LootBoxItem::LootType::GEM) return fmt::format("{} gems", reward.amount);
    return reward.lootType == LootBoxItem::LootType::ITEM ? EnumName(reward.itemType) : reward.skin->name;
}

std::vector<std::string> Read() {
    return Record::Load(KEY).Strings();
}

void Write(const std::vector<std::string>& names) {
    // An empty list removes the key, so HasKey alone tells GiveLeftovers whether anything is owed.
    names.empty() ? Store::DeleteKey(KEY) : Record(names).StoreAs(KEY);
    Store::Flush();
}

}  // namespace

void OwedRewards::Add(const LootBoxItem& reward) {
    // Or the first load would take this debt for a leftover.
    LootBoxData::Load();
    std::vector<std::string> names = Read();
    names.push_back(NameOf(reward));
    Write(names);
}

void OwedRewards::Give(const LootBoxItem& reward, Object* origin) {
    std::vector<std::string> names = Read();
    // Strikes off a single entry: with "50 gems" listed twice, the second stays owed.
    if (const auto owed = std::ranges::find(names, NameOf(reward)); owed != names.end()) names.erase(owed);
    Write(names);
    reward.GiveToUser(origin);
}

void OwedRewards::GiveLeftovers() {
    if (!Store::HasKey(KEY)) return;
    LootBoxItem::Init();
    for (const std::string& name : Read()) {
        const auto reward = std::ranges::find(LootBoxItem::items, name, NameOf);
        // A name that matches no item is skipped, and goes with the rest when the list is cleared.
        if (reward != LootBoxItem::items.end()) reward->GiveToUser(nullptr);
    }
    Write({});
}

}  // namespace game
