#pragma once

#include "common/prelude.h"

namespace game {

/// The dark overlay, tagged "Fade", that closes over a scene and clears in the next.
class FadeOutIn : public Behaviour {
public:
    /// The overlay, when there is one.
    static FadeOutIn* Find();

    /// The overlay clears, and then destroys itself.
    bool isFadingOut = false;

    void StartFadeOut() { isFadingOut = true; }
    /// One step towards opaque.
    void FadeIn();

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
