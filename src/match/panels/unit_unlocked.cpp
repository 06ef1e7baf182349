/*
 * Announces unlocked units one at a time from a queue. AddUnitToUnlock fills it, each enabling
 * shows the front unit and removes it, and Close either moves on to the next or quits the game
 * when none is left. With two units queued, the first Close shows the second unit and the second
 * Close quits.
 */
#include "match/panels/unit_unlocked.h"

#include "engine/content/schema.h"
#include "match/game.h"

namespace game {

ENGINE_REGISTER(UnitUnlocked);

void UnitUnlocked::Describe(Schema<UnitUnlocked>& schema) {
    schema.Field("unlockedArcherStuff", &UnitUnlocked::unlockedArcherStuff)
        .Field("unlockedVoridadaStuff", &UnitUnlocked::unlockedVoridadaStuff)
        .Field("unlockedRazerevaStuff", &UnitUnlocked::unlockedRazerevaStuff)
        .Field("unlockedGiantStuff", &UnitUnlocked::unlockedGiantStuff)
        .Field("unlockedZudireduveStuff", &UnitUnlocked::unlockedZudireduveStuff)
        .Field("unlockedCastleArcherStuff", &UnitUnlocked::unlockedCastleArcherStuff)
        .Operation("Close", &UnitUnlocked::Close);
}

void UnitUnlocked::AddUnitToUnlock(UnitType type) {
    unitsToUnlock.push_back(type);
    Log::Debug("Unlocked {}", EnumName(type));
}

const std::vector<Ref<Object>>& UnitUnlocked::Stuff(UnitType type) const {
    switch (type) {
        case UnitType::ARCHER: return unlockedArcherStuff;
        case UnitType::CASTLE_ARCHER: return unlockedCastleArcherStuff;
        case UnitType::ZUDIREDUVE: return unlockedZudireduveStuff;
        case UnitType::VORIDADA: return unlockedVoridadaStuff;
        case UnitType::RAZEREVA: return unlockedRazerevaStuff;
        case UnitType::GIANT: break;
    }
    return unlockedGiantStuff;
}

void UnitUnlocked::OnEnable() {
    // The queue has to be filled before the panel is enabled, or the panel switches itself off
    // again.
    if (unitsToUnlock.empty()) {
        GetObject().SetActive(false);
        return Log::Debug("There is no unit to announce");
    }
    for (UnitType type : EnumValues<UnitType>()) {
        // Everything is hidden before the one unit's pieces are shown, so a piece that two units
        // share ends up visible.
        for (Object* piece : Stuff(type)) piece->SetActive(false);
    }
    for (Object* piece : Stuff(unitsToUnlock.front())) piece->SetActive(true);
    unitsToUnlock.pop_front();
}

void UnitUnlocked::Close() {
    if (unitsToUnlock.empty()) return Game::instance->Quit();
    GetObject().SetActive(false);
    // Switching off and on again makes OnEnable run once more, which brings up the next unit.
    GetObject().SetActive(true);
}

}  // namespace game
