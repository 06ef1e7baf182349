#pragma once

#include "common/prelude.h"

namespace game {

/// Hides its object a while after it was shown; that is how most effects return to their pool.
class SetInActiveAfterTime : public Behaviour {
public:
    static void Describe(Schema<SetInActiveAfterTime>& schema);

    /// Game time.
    float secondsToWait = 0;

protected:
    void OnEnable() override { timeLeft = secondsToWait; }
    void OnFrame() override;

private:
    float timeLeft = 0;
};

}  // namespace game
