#pragma once

namespace platform {

/// The stand-ins for the outside services, alive from after the engine starts until after its objects are gone.
class Platform {
public:
    /// Reads the settings and brings the stand-ins up.
    static void Start();
    static void Stop();
};

}  // namespace platform
