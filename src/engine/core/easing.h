#pragma once

#include "engine/core/enum_names.h"

namespace engine {

/// How a keyframe is reached from the one before it. Content spells the names in either case.
ENGINE_ENUM(Ease, LINEAR, STEP, IN, OUT, INOUT, BACK, BOUNCE);

/// Maps progress 0..1 through the curve. `STEP` stays 0 until the end; `BACK` overshoots before it settles.
float Eased(Ease ease, float t);

}  // namespace engine
