#pragma once

#include "common/prelude.h"

namespace game {

/// Shows the program's version, or removes itself when it starts before the scene tracker.
class VersionDisplay : public Behaviour {
protected:
    void OnStart() override;
};

/// A button that hides itself. Whoever shows it again can delete all progress with it.
class HideBtn : public Behaviour {
public:
    static void OnClick();

protected:
    void OnStart() override;
};

/// Sets its own object active on every frame, which it already is whenever this runs.
class aa : public Behaviour {
protected:
    void OnFrame() override { GetObject().SetActive(true); }
};

/// Marks what another store's edition leaves out. This edition keeps it.
class DisableForAmazon : public Behaviour {};

}  // namespace game
