#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// An angle, [x, y], [x, y, angle] or [x, y, angle, scaleX, scaleY].
BonePose ReadBonePose(const Value& value);

/// Builds one of the animations in a skeleton's description. `data` must have its bones, slots, skins and rest pose.
Animation ReadAnimation(const SkeletonData& data, const Value& description, const std::string& name);

}  // namespace engine
