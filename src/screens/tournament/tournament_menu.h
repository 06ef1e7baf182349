#pragma once

#include <map>

#include "common/prelude.h"

namespace game {

/// The tournament's home, which shows the screen that goes with the state of the record.
class TournamentMenu : public Behaviour {
public:
    static void Describe(Schema<TournamentMenu>& schema);
    void Check(Problems& problems) const override;

    /// `tournamentScreen` is the ladder; the timer, resume and start screens stand on the board.
    Ref<Object> tournamentBoard, tournamentScreen, timerScreen, resumeScreen, startScreen;
    Ref<Object> mainCanvas, winLossCanvas, avatarSelection;
    Ref<Text> crownsText;
    Ref<Object> backButton, topRightMenu, trophyRoom;
    Ref<Text> normalCrowns, hardCrowns, insaneCrowns;
    Ref<Object> tournamentMusic;
    /// Portraits by capitalised name.
    std::map<std::string, const Sprite*> avatars;

    void ShowRelevantScreen();
    void HideScreens();
    void ShowTimerScreen();
    void ShowStartScreen();
    void ShowLadderScreen();
    /// The board that offers to resume.
    void ShowTournamentScreen();
    void ShowWinLossScreen();

    void StartTournament(int difficulty);
    /// Ends the wait for gems, or opens the gem shop when there are too few.
    void SkipTimer();
    void Back();
    void OpenAchievements();
    void OpenShop();
    void ClickGemBtn();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowOnBoard(Object& screen);
    void ShowCrowns();
    void LoadProfilePictures();
    void SkipAhead();
};

}  // namespace game
