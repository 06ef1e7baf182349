#pragma once

namespace platform {

/// What kind of machine the game finds itself on. The command line decides.
struct Host {
    /// The version of the program.
    static inline const char* version = "";
    /// A publisher activity is present, as on a phone.
    static inline bool hasPublisher = true;
    /// Steering is by on-screen controls and gestures instead of keys.
    static inline bool isTouch = false;
    /// Development keys and screens are on.
    static inline bool isDev = false;
};

}  // namespace platform
