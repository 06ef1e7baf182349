#pragma once

#include <deque>

#include "common/prelude.h"

namespace game {

/// Announces the kinds that a won level has brought, one each time it is shown.
class UnitUnlocked : public Behaviour {
public:
    ENGINE_MEMBER_ENUM(UnitType, ARCHER, CASTLE_ARCHER, ZUDIREDUVE, VORIDADA, RAZEREVA, GIANT);

    static inline std::deque<UnitType> unitsToUnlock;

    static void Describe(Schema<UnitUnlocked>& schema);
    static void AddUnitToUnlock(UnitType type);

    /// Goes on to the next announcement, or leaves the battle after the last.
    void Close();

protected:
    void OnEnable() override;

private:
    const std::vector<Ref<Object>>& Stuff(UnitType type) const;

    std::vector<Ref<Object>> unlockedArcherStuff, unlockedVoridadaStuff, unlockedRazerevaStuff, unlockedGiantStuff,
        unlockedZudireduveStuff, unlockedCastleArcherStuff;
};

}  // namespace game
