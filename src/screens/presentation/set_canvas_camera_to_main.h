#pragma once

#include "common/prelude.h"

namespace game {

/// Keeps the canvas on its object in front of whichever camera is the main one.
class SetCanvasCameraToMain : public Behaviour {
protected:
    void OnFrame() override;
};

}  // namespace game
