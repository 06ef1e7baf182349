#pragma once

#include "common/prelude.h"

namespace game {

/// The screen after the campaign's last battle.
class EndOfGame : public Behaviour {
public:
    static void Describe(Schema<EndOfGame>& schema);

    /// Whole minutes and seconds, as "62:05".
    static std::string FormatTime(float seconds);

    void BackToMainMenu();
    void BackToMap();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Text> timeToFinish, totalTimeToFinish, difficlty;
    Ref<Animator> panelAnimator;
};

/// Pays the gems for finishing the campaign, once for each difficulty; afterwards its object stays hidden.
class EndOfGameGemsReward : public Behaviour {
public:
    static void Describe(Schema<EndOfGameGemsReward>& schema);

    /// Pays, and sends the gems flying.
    void DelayedGemReward();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Pay();

    Ref<Text> amountText;
    /// The difficulty whose reward is still to be paid.
    std::optional<int> pendingDifficulty;
};

}  // namespace game
