/*
 * Describes the fields of two scene components and checks the light's parts; the sprite that Check
 * demands is the one that SetIntensity uses without a test.
 */
#include "match/endless/night_scenery.h"

#include "engine/content/schema.h"
#include "engine/render/sprite_renderer.h"

namespace game {

ENGINE_REGISTER(EndlessDeadsNightBackground);
ENGINE_REGISTER(SceneLight);

void EndlessDeadsNightBackground::Describe(Schema<EndlessDeadsNightBackground>& schema) {
    schema.Field("stars", &EndlessDeadsNightBackground::stars);
}

void EndlessDeadsNightBackground::Check(Problems& problems) const {
    problems.Require(stars, "stars is not set");
}

void SceneLight::Describe(Schema<SceneLight>& schema) {
    schema.Field("glare", &SceneLight::glare);
}

void SceneLight::Check(Problems& problems) const {
    problems.Require(GetComponent<SpriteRenderer>(), "a light needs a SpriteRenderer");
}

void SceneLight::SetIntensity(float intensity) {
    SpriteRenderer& wash = *GetComponent<SpriteRenderer>();
    // With a glare of 0.5, an intensity of 2 gives an opacity of 0.5. At 1 or below the clamp
    // gives 0, and the sprite is switched off.
    wash.color.a = Clamp01((intensity - 1) * glare);
    wash.SetEnabled(wash.color.a > 0);
}

}  // namespace game
