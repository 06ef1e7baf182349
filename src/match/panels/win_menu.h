#pragma once

#include "common/prelude.h"

namespace game {

class Personality;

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
    /// Shows one of the lines with which the beaten persona admits it, if it has any.
    void ShowAdmissionOf(const Personality& persona);
    /// The message after a night: the undead killed in it and in all, in the language.
    static std::string NightsKills(int thisNight, int total, std::string_view language);

    /// Lays out every level's message, every persona's admission, and a night's count of kills.
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;
};

}  // namespace game
