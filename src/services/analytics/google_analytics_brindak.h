#pragma once

#include "common/prelude.h"

namespace game {

/// Writes the name of each loaded scene to the debug log, for the rest of the run.
class GoogleAnalyticsBrindak : public Behaviour {
public:
    static constexpr const char* TEMPLATE = "Services/GoogleAnalyticsBrindak"_template;

    static inline Ref<GoogleAnalyticsBrindak> instance;

protected:
    void OnStart() override;
};

}  // namespace game
