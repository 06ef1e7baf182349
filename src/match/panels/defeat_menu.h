#pragma once

#include "common/prelude.h"

namespace game {

/// Gives the loser a tip, or the opponent's last word.
class DefeatMenu : public Behaviour {
public:
    static void Describe(Schema<DefeatMenu>& schema);
    /// Lays out every level's tip, and every persona's boast.
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;

private:
    Ref<Text> description;
};

}  // namespace game
