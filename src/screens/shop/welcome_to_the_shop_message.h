#pragma once

#include "common/prelude.h"

namespace game {

/// The merchant's greeting and gift, on the first visit to the shop.
class WelcomeToTheShopMessage : public Behaviour {
public:
    static void Describe(Schema<WelcomeToTheShopMessage>& schema);

    Ref<Text> message, hereAreSomeGemsMessage;
    Ref<Object> okButton, fade;
    Ref<Animator> popin;

    void GiveGems();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;

private:
    using State = void (WelcomeToTheShopMessage::*)();

    void Enter(State next);
    void Wait() {}
    void ChangeText();
    void Close();

    State state = &WelcomeToTheShopMessage::Wait;
    float timeInState = 0;
};

}  // namespace game
