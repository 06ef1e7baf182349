#pragma once

#include "common/prelude.h"

namespace game {

/// The menu of the endless nights. The first visit goes straight on to the intro.
class EndlessDeadsMenu : public Behaviour {
public:
    static void Describe(Schema<EndlessDeadsMenu>& schema);
    /// Lays out the night of a long run.
    void Check(Problems& problems) const override;

    void ContinueButton();
    /// Asks first when a run would be lost.
    void NewGameButton();
    /// Goes to the intro, which is what ends the stored run.
    void StartNewGame();
    void MainMenuButton();
    void ShowLeaderboard();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Object> continueButton, areYouSure;
    Ref<Text> currentDayText, totalZombiesKilled, bestDaysSurvived;
};

/// Tells how the nights began, and then starts a fresh run.
class EndlessDeadsIntro : public Behaviour {
public:
    static void Describe(Schema<EndlessDeadsIntro>& schema);

    void StartNewGame();
    /// The skip control is bound to `StartNewGame`.
    void SkipButton() {}

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Animator> introAnimation;
    Ref<Object> skipButton;
};

/// Says how long the run that has just been lost lasted.
class EndOfDeadsMenu : public Behaviour {
public:
    static void Describe(Schema<EndOfDeadsMenu>& schema);
    /// Lays out the nights of a long run.
    void Check(Problems& problems) const override;

    void MainMenuButton();
    void ShowLeaderboard();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Text> endOfDeadText;
    Ref<AudioSource> trumpet, music;
};

}  // namespace game
