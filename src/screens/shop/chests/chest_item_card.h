#pragma once

#include "progress/chests/loot_box_data.h"

namespace game {

/// One of a chest's rewards. It is given when the card appears, and exactly once whatever becomes of the card.
class ChestItemCard : public Behaviour {
public:
    static void Describe(Schema<ChestItemCard>& schema);
    /// Lays out the title of every reward that a chest can hold.
    void Check(Problems& problems) const override;

    std::optional<LootBoxData::LootBoxItem> item;
    int index = 0;
    /// Prepared, and not yet shown.
    bool canGive = false;
    Ref<Image> mainImage;
    Ref<Text> title, amount, gemAmount, alreadyOwnedText;
    /// The first and last have a canvas group each.
    Ref<Object> skinOrItemPanel, gemPanel, skinPanel;
    /// Holds a figure for each kind that wears skins, named after it.
    Ref<Object> skinParentTransform;

    /// Hides the card and prepares it for a reward, after giving the last one if that is still owed.
    void Init(const LootBoxData::LootBoxItem& reward, int place);
    void GiveIfOwed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowReward(const LootBoxData::LootBoxItem& reward);
    void ShowSkin(const Brindak::Skin& skin);
    void ShowGems(int gems);
    void SetPictureAlpha(float alpha);
    Routine DelayedAlreadyOwnedSkin();

    bool isOwed = false;
};

}  // namespace game
