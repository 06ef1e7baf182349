#pragma once

#include <string>

namespace engine {

class Painter;

/// Uses the wait before a scene to load what its "preload" list names, so that the switch itself is short.
class Preload {
public:
    /// Replaces whatever was still to load.
    static void Begin(const std::string& scene);
    /// Loads for a part of a frame. It changes nothing that the rules can see, so an undrawn run leaves it out.
    static void Continue(Painter& painter);
    static void Cancel();
};

}  // namespace engine
