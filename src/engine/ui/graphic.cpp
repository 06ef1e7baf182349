/*
 * Registers the graphic type and the two fields that its subclasses share.
 */
#include "engine/ui/graphic.h"

#include "engine/content/schema.h"

namespace engine {

ENGINE_REGISTER(Graphic);

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color).Field("blocksPointer", &Graphic::blocksPointer);
}

}  // namespace engine
