#pragma once

#include "common/prelude.h"

namespace game {

/// Asks for the address that a waiting reward is to be sent to. It hides itself when none waits.
class OmbrelPanel : public Behaviour {
public:
    static void Describe(Schema<OmbrelPanel>& schema);

    Ref<TextField> emailText;
    Ref<Object> collectEmail, thankyou;

    /// Sends a request and thanks the player, unless the field is empty.
    void Redeem();

protected:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace game
