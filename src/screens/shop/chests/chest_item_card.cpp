/*
 * Carries one reward through a card. Init files it as owed and lays out the card while hidden,
 * OnEnable plays the sounds and hands it over, and OnDisable or the next Init gives whatever is
 * still outstanding. Init raises canGive and isOwed together, and std::exchange consumes each: the
 * first guards the presentation, the second the grant. A skin that is already purchased goes
 * through a routine, which waits, gives the reward and then shows its cost in gems.
 */
#include "screens/shop/chests/chest_item_card.h"

#include "battle/sound/sound_manager.h"
#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/catalogue.h"
#include "progress/chests/owed_rewards.h"
#include "progress/shop/skin_data.h"
#include "screens/shop/skins/skin_preview.h"

namespace game {
namespace {

using LootBoxItem = LootBoxData::LootBoxItem;
using LootType = LootBoxItem::LootType;

constexpr float CONVERSION_DELAY = 1, CONVERTED_ALPHA = 0.7f;
constexpr const char* GEMS_TERM = "shop_gems"_term;

}  // namespace

ENGINE_REGISTER(ChestItemCard);

void ChestItemCard::Describe(Schema<ChestItemCard>& schema) {
    schema.Field("mainImage", &ChestItemCard::mainImage)
        .Field("title", &ChestItemCard::title)
        .Field("amount", &ChestItemCard::amount)
        .Field("gemAmount", &ChestItemCard::gemAmount)
        .Field("alreadyOwnedText", &ChestItemCard::alreadyOwnedText)
        .Field("skinOrItemPanel", &ChestItemCard::skinOrItemPanel)
        .Field("gemPanel", &ChestItemCard::gemPanel)
        .Field("skinPanel", &ChestItemCard::skinPanel)
        .Field("skinParentTransform", &ChestItemCard::skinParentTransform);
}

void ChestItemCard::Init(const LootBoxItem& reward, int place) {
    // Reads the old reward from item, so it has to run before item is overwritten below.
    GiveIfOwed();
    // OnDisable empties item, so the card is hidden before the new reward is stored.
    GetObject().SetActive(false);
    index = place;
    item = reward;
    canGive = isOwed = true;
    OwedRewards::Add(reward);

    // Undoes what an earlier reward left behind: a converted skin leaves its panels at 0.7 alpha,
    // the gem panel open and the owned text showing.
    SetPictureAlpha(1);
    for (Object* panel : {skinOrItemPanel, skinPanel, gemPanel}) panel->SetActive(false);
    alreadyOwnedText->GetObject().SetActive(false);
    ShowReward(reward);
}

void ChestItemCard::Check(Problems& problems) const {
    // The cards of a chest are alike, so the first speaks for them, and a card alone for none.
    const Object* row = GetObject().Parent();
    if (!title || !row || row->Children().front() != &GetObject()) return;
    title->CheckTerm(problems, GEMS_TERM);
    for (const ShopData::ItemData& entry : LoadCatalogue<ShopData>("ShopData"_template).items) {
        title->CheckTerm(problems, entry.title);
    }
    for (const Object* asset : Templates::InFolder("Skins")) {
        if (const auto* skin = asset->GetComponent<Brindak::Skin>()) title->CheckTerm(problems, skin->title);
    }
}

void ChestItemCard::ShowReward(const LootBoxItem& reward) {
    if (reward.lootType == LootType::SKIN) {
        title->SetTerm(reward.skin->title);
        ShowSkin(*reward.skin);
    } else if (reward.lootType == LootType::ITEM) {
        const ShopData::ItemData& entry = *ShopData::GetItemData(reward.itemType);
        title->SetTerm(entry.title);
        mainImage->sprite = entry.image;
        amount->SetText("1");
        skinOrItemPanel->SetActive(true);
    } else {
        title->SetTerm(GEMS_TERM);
        ShowGems(reward.amount);
    }
}

void ChestItemCard::ShowSkin(const Brindak::Skin& skin) {
    skinPanel->SetActive(true);
    const std::string kind = LowerCase(EnumName(skin.unit));
    // Goes through all the figures, because those that don't match must be switched off too. Both
    // names are lowered, so a difference in case doesn't matter.
    for (SkeletonGraphic* figure : skinParentTransform->GetComponentsInChildren<SkeletonGraphic>(Search::ALL)) {
        const std::string name = LowerCase(figure->GetObject().name);
        Log::Debug("{} {}", name, kind);
        // Dress runs only for the figure whose name matches, and if it returns false that figure
        // stays hidden as well.
        figure->GetObject().SetActive(name == kind && SkinPreview::Dress(*figure, skin));
    }
}

void ChestItemCard::ShowGems(int gems) {
    gemAmount->SetText(std::to_string(gems));
    gemPanel->SetActive(true);
}

void ChestItemCard::SetPictureAlpha(float alpha) {
    // The gem panel is left out, so a converted skin fades while its gems keep their full
    // strength.
    for (Object* panel : {skinOrItemPanel, skinPanel}) panel->GetComponent<CanvasGroup>()->alpha = alpha;
}

void ChestItemCard::OnEnable() {
    // A card enabled without a prepared reward stays silent, and so does one enabled a second
    // time, since canGive is already spent.
    if (!item || !std::exchange(canGive, false)) return;
    if (index == 0) SoundManager::PlayAtCamera("Open_Chest_After_Open"_sound);
    SoundManager::PlayAtCamera("pop_sparkle"_sound);
    // Asked before the grant, so that a skin won from this very card isn't taken for one owned
    // earlier.
    if (item->lootType == LootType::SKIN && SkinData::IsPurchased(item->skin)) {
        StartRoutine(DelayedAlreadyOwnedSkin());
    } else {
        GiveIfOwed();
    }
}

Routine ChestItemCard::DelayedAlreadyOwnedSkin() {
    // Chests also open while the battle stands still.
    co_await WaitUnscaled(CONVERSION_DELAY);
    // OnDisable may have given the reward during the wait and emptied item, which the lines below
    // read.
    if (!isOwed) {
        Log::Debug("Didn't get to give item to user");
        co_return;
    }
    GiveIfOwed();
    ShowGems(item->skin->cost);
    alreadyOwnedText->GetObject().SetActive(true);
    SetPictureAlpha(CONVERTED_ALPHA);
}

void ChestItemCard::OnDisable() {
    if (isOwed) Log::Debug("Just give them the item cause something happened");
    // Comes before the reset, since the grant reads item.
    GiveIfOwed();
    item.reset();
}

void ChestItemCard::GiveIfOwed() {
    // The flag drops before Give runs, so a call that arrives here in the meantime grants nothing
    // more.
    if (std::exchange(isOwed, false)) OwedRewards::Give(*item, &GetObject());
}

}  // namespace game
