/*
 * Registers Rain, a behaviour that adds no fields or methods.
 */
#include "match/presentation/rain.h"

#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(Rain);

}  // namespace game
