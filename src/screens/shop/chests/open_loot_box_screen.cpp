/*
 * Presents an opened chest on a screen that is reused from one chest to the next. The static
 * OpenLootBox finds or creates it, and Present resets the chest's skeleton, hands the rewards to
 * the cards and triggers the opening animation, whose event then reaches StartChestAnimation. The
 * operation of the same name without a parameter only asks LootBoxData for a chest. OnFrame
 * refreshes counts and buttons, and OnDestroy settles what the cards still owe.
 */
#include "screens/shop/chests/open_loot_box_screen.h"

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "screens/shop/chests/chest_item_card.h"

namespace game {
namespace {

constexpr int FREE_CHESTS = 10;
constexpr float SHAKE_SECONDS = 1;

/// An animation that the screen plays on its chest, filed where it is played. Only the screen's check can look it up,
/// in the skeleton that the screen's chest wears.
const NeededName::Kind CHEST_ANIMATION{"animation of the chest", nullptr};

ENGINE_NAME_LITERAL(chestAnimation, CHEST_ANIMATION)

}  // namespace

ENGINE_REGISTER(OpenLootBoxScreen);
ENGINE_REGISTER(AnimationChestEvent);

// Compares the names filed through the literal suffix, such as "stand" and "shake", with the
// animations of the chest's skeleton. Without a chest or a skeleton there is nothing to compare
// against, so it reports nothing.
void OpenLootBoxScreen::Check(Problems& problems) const {
    const SkeletonGraphic* chest = chestAnimator;
    if (!chest || !chest->HasSkeleton()) return;
    for (const std::string& animation : NeededName::Filed(CHEST_ANIMATION)) {
        if (chest->Data().FindAnimation(animation)) continue;
        problems.Add(Problem{.kind = ProblemKind::MISSING_NAME,
                             .field = "chestAnimator",
                             .noun = "animation",
                             .name = animation,
                             .detail = fmt::format("there is no animation \"{}\" in {}, which the game asks for",
                                                   animation, chest->Data().File()),
                             .isLocal = true,
                             .isAskedFor = true});
    }
}

void OpenLootBoxScreen::Describe(Schema<OpenLootBoxScreen>& schema) {
    using Self = OpenLootBoxScreen;
    // OpenLootBox needs its cast because a static overload shares the name, and the bare name
    // wouldn't tell the compiler which one is meant.
    schema.Field("openNext", &Self::openNext)
        .Field("openNextOnOpenScreen", &Self::openNextOnOpenScreen)
        .Field("buyMore", &Self::buyMore)
        .Field("items", &Self::items)
        .Field("inventoryCount", &Self::inventoryCount)
        .Field("inventoryCountOnMainLootBoxMenu", &Self::inventoryCountOnMainLootBoxMenu)
        .Field("openChestAnimator", &Self::openChestAnimator)
        .Field("openMenu", &Self::openMenu)
        .Field("chestAnimator", &Self::chestAnimator)
        .Operation("OpenLootBox", static_cast<void (Self::*)()>(&Self::OpenLootBox))
        .Operation("BuyLootBoxes", &Self::BuyLootBoxes)
        .Operation("StartChestAnimation", &Self::StartChestAnimation)
        .Operation("Close", &Self::Close);
}

OpenLootBoxScreen& OpenLootBoxScreen::FindOrCreate() {
    // A screen that is already there is returned as it is, so its place among its siblings and its
    // active state change only on creation.
    if (OpenLootBoxScreen* screen = Scene::Find<OpenLootBoxScreen>()) return *screen;
    Object& created = Instantiate("OpenLootBox"_template);
    // Flying gems go to the first counter in the scene, and this screen's covers any other.
    created.SetSiblingIndex(0);
    created.SetActive(true);
    return *created.GetComponent<OpenLootBoxScreen>();
}

void OpenLootBoxScreen::Show(bool /*openBox*/) {
    Log::Debug("Show");
    FindOrCreate();
}

bool OpenLootBoxScreen::IsShowing() {
    return Scene::Find<OpenLootBoxScreen>() != nullptr;
}

void OpenLootBoxScreen::OpenLootBox(const LootBoxData::LootBox& opened) {
    FindOrCreate().Present(opened);
}

void OpenLootBoxScreen::Present(const LootBoxData::LootBox& opened) {
    SoundManager::PlayAtCamera("Open_Chest_key_turn"_sound);
    lootBox = opened;
    items->SetActive(true);
    int index = 0;
    // Cards take rewards by their place in the search, so a chest needs at least as many rewards
    // as there are cards. Four cards read places 0 to 3, and at() throws if one is missing.
    for (ChestItemCard* card : GetComponentsInChildren<ChestItemCard>(Search::ALL)) {
        card->Init(opened.items.at(index), index);
        ++index;
    }
    // Set only after the cards are prepared: the animation activates them, and a card enabled
    // without a reward does nothing.
    openChestAnimator->SetTrigger("open");

    // The previous chest may have left the skeleton in its opened pose with clips still on track
    // 0. Both are cleared, so that "stand" starts from a clean pose and nothing old plays before
    // it.
    chestAnimator->GetSkeleton().SetToSetupPose();
    chestAnimator->State().ClearTrack(0);
    chestAnimator->State().AddAnimation(0, "stand"_chestAnimation, true);
    // Lets no time pass, but has the skeleton take up the state just set.
    chestAnimator->Advance(0);
}

void OpenLootBoxScreen::OpenLootBox() {
    LootBoxData::OpenLootBox();
}

void OpenLootBoxScreen::BuyLootBoxes() {
    ShopData::GiveItem(ShopData::Item::BASIC_LOOT_BOX, FREE_CHESTS, true);
}

void OpenLootBoxScreen::StartChestAnimation() {
    // Both clips join the track on which Present put the looping "stand", so the order is stand,
    // shake, opening2. Neither of them loops, so the chest opens once.
    chestAnimator->State().AddAnimation(0, "shake"_chestAnimation, false);
    chestAnimator->State().AddAnimation(0, "opening2"_chestAnimation, false, SHAKE_SECONDS);
}

void OpenLootBoxScreen::Close() {
    SoundManager::PlayAtCamera("BUTTON_Spring_Press_mono"_sound);
    // Comes last, since the screen is gone afterwards. Cards that still owe a reward settle it on
    // the way, through their own OnDisable or through OnDestroy.
    GetObject().DestroyNow();
}

void OpenLootBoxScreen::OnCreate() {
    // A skin's card needs the units' templates, which not every scene has loaded.
    AssetCache::Init(true);
}

void OpenLootBoxScreen::OnEnable() {
    openMenu->SetActive(false);
}

void OpenLootBoxScreen::OnFrame() {
    const int owned = LootBoxData::ChestsOwned();
    // Hides both buttons at zero, so that neither offers a chest the player doesn't have. buyMore
    // isn't among them and keeps its state.
    for (Button* button : {openNext, openNextOnOpenScreen}) button->GetObject().SetActive(owned != 0);
    for (Text* count : {inventoryCount, inventoryCountOnMainLootBoxMenu}) count->SetText(std::to_string(owned));
}

// Calling this on cards that have already given is harmless, because GiveIfOwed does nothing once
// isOwed is down.
void OpenLootBoxScreen::OnDestroy() {
    // A card that has never been shown hears nothing of its own end.
    for (ChestItemCard* card : GetComponentsInChildren<ChestItemCard>(Search::ALL)) card->GiveIfOwed();
}

void AnimationChestEvent::Describe(Schema<AnimationChestEvent>& schema) {
    // PlaySound is registered with SOUND as well, because it takes an argument from the event: the
    // name of a sound.
    schema.Field("openLootBoxScreen", &AnimationChestEvent::openLootBoxScreen)
        .Operation("StartChestAnimation", &AnimationChestEvent::StartChestAnimation)
        .Operation("PlaySound", &AnimationChestEvent::PlaySound, SOUND);
}

void AnimationChestEvent::PlaySound(const std::string& sound) {
    SoundManager::PlayAtCamera(sound);
}

}  // namespace game
