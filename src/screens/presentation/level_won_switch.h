#pragma once

#include "common/prelude.h"

namespace game {

/// Shows one object until a level of the current slot is won and, if it has one, another from then on.
class LevelWonSwitch : public Behaviour {
public:
    static void Describe(Schema<LevelWonSwitch>& schema);

    /// The level of the campaign that it waits for; 0 for one that is always won.
    int Level() const { return level; }

protected:
    void OnFrame() override;

private:
    int level = 1;
    Ref<Object> untilWon, onceWon;
};

}  // namespace game
