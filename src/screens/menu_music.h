#pragma once

#include "common/prelude.h"

namespace game {

/// Keeps the music on its object playing from one menu to the next, and ends it in any other scene.
class MenuMusic : public Behaviour {
public:
    static inline Ref<MenuMusic> instance;

    /// Ends the kept music, if there is one.
    static void DestroyKept();

protected:
    void OnCreate() override;

private:
    const AudioClip* Clip() const;
    void OnSceneLoaded();
};

}  // namespace game
