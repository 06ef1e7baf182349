#pragma once

#include <string>

#include "engine/core/signal.h"

namespace platform {

/// Named values that can change without a new build. A key without a value of the right kind gives the fallback.
class TuningService {
public:
    virtual ~TuningService() = default;

    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual bool GetBool(const std::string& key, bool fallback) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;

    /// Raised at the top of a frame when new values have arrived.
    engine::Signal<> updated;
};

}  // namespace platform
