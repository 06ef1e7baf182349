/*
 * Greets the player, pays a one-time gift and then closes itself. A small state machine does the
 * timing: Wait idles until GiveGems runs, ChangeText swaps the greeting for the gift text after a
 * pause, and Close hides the object after a longer one.
 */
#include "screens/shop/welcome_to_the_shop_message.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "progress/shop/shop_data.h"
#include "services/ads/ad_helper.h"

namespace game {
namespace {

using Self = WelcomeToTheShopMessage;

// The gift hangs on this key: under another name, players who have had it would be greeted and
// paid again.
constexpr const char* SEEN_KEY = "hasSeenShopWelcome";
constexpr int GIFT = 40;
constexpr float CHANGE_TEXT_AFTER = 0.5f, CLOSE_AFTER = 4;

}  // namespace

ENGINE_REGISTER(WelcomeToTheShopMessage);

void WelcomeToTheShopMessage::Describe(Schema<WelcomeToTheShopMessage>& schema) {
    schema.Field("message", &Self::message)
        .Field("hereAreSomeGemsMessage", &Self::hereAreSomeGemsMessage)
        .Field("okButton", &Self::okButton)
        .Field("fade", &Self::fade)
        .Field("popin", &Self::popin)
        .Operation("GiveGems", &Self::GiveGems);
}

void WelcomeToTheShopMessage::OnEnable() {
    ADHelper::Log("WelcomeToTheShopMessage banner");
    ADHelper::ShowBanner();
}

void WelcomeToTheShopMessage::OnStart() {
    if (Store::GetFlag(SEEN_KEY)) GetObject().SetActive(false);
    hereAreSomeGemsMessage->GetObject().SetActive(false);
    message->GetObject().SetActive(true);
    Enter(&Self::Wait);
}

void WelcomeToTheShopMessage::OnStep() {
    (this->*state)();
    // Unscaled time keeps the message moving while game time is stopped. The delta is added after
    // the state has run, so a state entered during this step starts its next one with that delta
    // already counted.
    timeInState += Time::UnscaledDelta();
}

void WelcomeToTheShopMessage::GiveGems() {
    ShopData::GiveGems(GIFT, GameEvent::GEMS_FROM_WELCOME_GIFT, true, "Gems");
    message->SetEnabled(false);
    okButton->SetActive(false);
    fade->SetActive(false);
    popin->SetTrigger("Popin");
    Store::SetFlag(SEEN_KEY, true);
    // The flag is written out at once, so that quitting before the message closes does not bring
    // the gift back.
    Store::Flush();
    Enter(&Self::ChangeText);
}

void WelcomeToTheShopMessage::Enter(State next) {
    state = next;
    timeInState = 0;
}

void WelcomeToTheShopMessage::ChangeText() {
    if (timeInState <= CHANGE_TEXT_AFTER) return;
    hereAreSomeGemsMessage->GetObject().SetActive(true);
    message->GetObject().SetActive(false);
    Enter(&Self::Close);
}

void WelcomeToTheShopMessage::Close() {
    if (timeInState <= CLOSE_AFTER) return;
    GetObject().SetActive(false);
    Enter(&Self::Wait);
}

}  // namespace game
