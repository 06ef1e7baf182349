#pragma once

#include <iosfwd>

namespace drive {

/// For the checks of the sources: reads names, one a line, and writes "KIND NAME" for each kind of content that holds
/// the name, the kind called by the suffix of its literal ("term", "template", "effect", "level", "scene", "sound").
/// The game itself answers, as its content check does, so that no check works out again what a name of content is.
void PrintKindsOfNames(std::istream& names, std::ostream& kinds);

}  // namespace drive
