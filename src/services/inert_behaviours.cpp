/*
 * Makes two behaviours known to the engine; their code is all in the header.
 */
#include "services/inert_behaviours.h"

#include "engine/content/schema.h"

namespace game {

ENGINE_REGISTER(aa);
ENGINE_REGISTER(DisableForAmazon);

}  // namespace game
