#include "roster/undead/gut_spinner.h"

#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(GutSpinner);

void GutSpinner::Describe(Schema<GutSpinner>& schema) {
    schema.Field("turnSpeed", &GutSpinner::turnSpeed);
}

void GutSpinner::OnStart() {
    constexpr float WIDEST_START = 10;
    degrees = WIDEST_START * CosmeticRandom().Value();
    fullWidth = GetObject().LocalScale().x;
}

void GutSpinner::OnFrame() {
    degrees += Time::Delta() * turnSpeed;
    // Seen from the front, such a turn only narrows the picture.
    GetObject().SetLocalScale({fullWidth * std::cos(degrees * DEGREES_TO_RADIANS), GetObject().LocalScale().y});
}

}  // namespace game
