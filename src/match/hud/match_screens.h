#pragma once

#include <deque>

#include "common/prelude.h"

namespace game {

class Personality;

/// Introduces the level, and starts the match when it is closed.
class StartOfGameScroll : public Behaviour {
public:
    static void Describe(Schema<StartOfGameScroll>& schema);

    Ref<Text> title, description, objective;
    /// Shown in the endless mode only, which fills it.
    Ref<Object> endlessDeadSurvivorsDisplay;
    Ref<Text> endlessDeadGold;

    /// Fills the scroll from the current level.
    void Load();
    void Close();

protected:
    void OnStart() override;
};

/// Holds time still while it is shown.
class PauseMenu : public Behaviour {
public:
    static void Describe(Schema<PauseMenu>& schema);

    void MusicToggle();
    void SoundToggle();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Ref<Toggle> toggleMusic, toggleSound;
    /// The buttons of each type of game.
    Ref<Object> campaignMenu, tournamentMenu, endlessDeadMenu;
    Ref<Object> areyouSure;
    /// The confirmation's text.
    Ref<Text> question;
};

/// Gives the loser a tip, or the opponent's last word.
class DefeatMenu : public Behaviour {
public:
    static void Describe(Schema<DefeatMenu>& schema);

protected:
    void OnEnable() override;

private:
    Ref<Text> description;
};

/// The win screen's fields, which `Game` fills.
class WinMenu : public Behaviour {
public:
    static void Describe(Schema<WinMenu>& schema);

    Ref<Text> gemsText, winMessageText, timeText;
    /// Its children are the personas' pictures, named after their types in lower case.
    Ref<Object> tournamentModeProfiles;
    Ref<Object> titleText, endlessBackground, standardBackground;
    Ref<Text> gemsEndlessText;
    /// Where the reward's gems land.
    Ref<Object> gemLandingPad, gemLandingPadTournament;

    /// Leaves only this persona's picture among the profiles.
    void ShowProfileOf(const Personality* persona);
    /// Shows the parts that follow an endless night in place of the usual ones.
    void UseNightLayout();

protected:
    void OnStart() override;
};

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
