#pragma once

#include "common/prelude.h"

namespace game {

/// Announces a chest for as long as its animation lasts. Further chests wait their turn.
class AwardedChestPopup : public Behaviour {
public:
    static inline int chestsInQueue = 0;

    static void Describe(Schema<AwardedChestPopup>& schema);

    static void AwardedChest(bool wasQueued = false);
    void OpenChests();

protected:
    void OnFrame() override;
};

}  // namespace game
