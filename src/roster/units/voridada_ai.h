#pragma once

#include "battle/units/ai.h"

namespace game {

class Voridada;

/// Advances behind the shield, and throws the spear once for each time that it is allowed to.
class VoridadaAi : public Ai {
public:
    explicit VoridadaAi(Voridada& driven);

    bool canThrowASpear = false;

    void EnableASingleSpearThrow() { canThrowASpear = true; }
    void Update() override;
    void UpdateBlock() override;

private:
    bool HasTargetToThrowAt() const;

    Ref<Voridada> fighter;
};

}  // namespace game
