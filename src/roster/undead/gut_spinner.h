#pragma once

#include "common/prelude.h"

namespace game {

/// Turns a flat picture slowly about the vertical axis.
class GutSpinner : public Behaviour {
public:
    static void Describe(Schema<GutSpinner>& schema);

    /// Degrees a second.
    float turnSpeed = 1;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float degrees = 0, fullWidth = 1;
};

}  // namespace game
