#pragma once

#include "common/prelude.h"

namespace game {

/// A button that hides itself. Whoever shows it again can delete all progress with it.
class HideBtn : public Behaviour {
public:
    static void OnClick();

protected:
    void OnStart() override;
};

}  // namespace game
