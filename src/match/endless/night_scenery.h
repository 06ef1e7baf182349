#pragma once

#include "common/prelude.h"

namespace game {

/// Tells the night which part of its background holds the stars.
class EndlessDeadsNightBackground : public Behaviour {
public:
    static void Describe(Schema<EndlessDeadsNightBackground>& schema);
    void Check(Problems& problems) const override;

    Ref<Object> stars;
};

/// The light on the battlefield. Above an intensity of 1, the sprite on its object washes over the picture.
class SceneLight : public Behaviour {
public:
    static void Describe(Schema<SceneLight>& schema);
    void Check(Problems& problems) const override;

    /// The sprite's opacity at twice the normal light.
    float glare = 1;

    void SetIntensity(float intensity);
};

}  // namespace game
