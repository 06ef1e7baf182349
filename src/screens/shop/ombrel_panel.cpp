/*
 * Shows a form for an email address while a reward waits to be redeemed, and starts the request
 * once an address is entered.
 */
#include "screens/shop/ombrel_panel.h"

#include "engine/content/schema.h"
#include "engine/ui/text_field.h"
#include "progress/shop/shop_data.h"

namespace game {

ENGINE_REGISTER(OmbrelPanel);

void OmbrelPanel::Describe(Schema<OmbrelPanel>& schema) {
    schema.Field("emailText", &OmbrelPanel::emailText)
        .Field("collectEmail", &OmbrelPanel::collectEmail)
        .Field("thankyou", &OmbrelPanel::thankyou)
        .Operation("Redeem", &OmbrelPanel::Redeem);
}

void OmbrelPanel::OnEnable() {
    collectEmail->SetActive(true);
    thankyou->SetActive(false);
}

void OmbrelPanel::OnStart() {
    // Loaded first, because the test below reads the waiting reward from `ShopData`.
    ShopData::Load();
    const auto& pending = ShopData::ombrelItemToRedeem;
    if (!pending || pending->hasBeenRedeemed) GetObject().SetActive(false);
}

void OmbrelPanel::Redeem() {
    if (emailText->GetText().empty()) return;
    // The address is handed over before the request starts, since `ObrelRequest` is not given it
    // as an argument.
    ShopData::OmbrelSetEmail(emailText->GetText());
    StartRoutine(ShopData::ObrelRequest());
    thankyou->SetActive(true);
}

}  // namespace game
