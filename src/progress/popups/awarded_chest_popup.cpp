/*
 * Shows chest announcements one after another, with a plain counter as the queue. AwardedChest
 * either opens a popup or raises the counter, and a popup whose animation has ended opens the next
 * before it destroys itself.
 */
#include "progress/popups/awarded_chest_popup.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "screens/shop/chests/open_loot_box_screen.h"

namespace game {

ENGINE_REGISTER(AwardedChestPopup);

void AwardedChestPopup::Describe(Schema<AwardedChestPopup>& schema) {
    schema.Operation("OpenChests", &AwardedChestPopup::OpenChests);
}

void AwardedChestPopup::AwardedChest(bool wasQueued) {
    Log::Debug("Award chest");
    // A queued call skips the search, because the popup that makes it is still in the scene and
    // would send the chest straight back into the queue.
    if (!wasQueued && Scene::Find<AwardedChestPopup>()) {
        ++chestsInQueue;
    } else if (const Object* popup = Templates::Find("Awardedchest"_template)) {
        Instantiate(*popup);
    }
}

void AwardedChestPopup::OpenChests() {
    OpenLootBoxScreen::Show(false);
}

void AwardedChestPopup::OnFrame() {
    const Animator* animator = GetComponent<Animator>();
    if (!animator || animator->NormalizedTime() < 1) return;
    if (chestsInQueue > 0) {
        --chestsInQueue;
        AwardedChest(true);
    }
    GetObject().DestroyNow();
}

}  // namespace game
