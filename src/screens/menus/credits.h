/*
 * Declares the credits screen, where `OnFrame` and the button share `BackButton`.
 */
#pragma once

#include "common/prelude.h"

namespace game {

class Credits : public Behaviour {
public:
    static void Describe(Schema<Credits>& schema);

    void BackButton();
    void PrivacyPolicyButton();

protected:
    void OnFrame() override;
};

}  // namespace game
