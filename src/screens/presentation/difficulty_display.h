#pragma once

#include "common/prelude.h"

namespace game {

/// Shows the developers the current difficulty, and hides from everyone else.
class DifficultyDisplay : public Behaviour {
public:
    static void Describe(Schema<DifficultyDisplay>& schema);

protected:
    void OnStart() override;

private:
    const Sprite *normal = nullptr, *hard = nullptr, *insane = nullptr;
};

}  // namespace game
