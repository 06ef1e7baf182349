#pragma once

#include "match/levels/level.h"

namespace game {

class Miner;

/// The first lesson: it unlocks the controls one by one and points at each, from the first miner to the attack.
class Tutorial : public Level {
public:
    /// One of the steps below. The current one runs once in each physics step.
    using State = void (Tutorial::*)();

    static constexpr const char* SEEN_KEY = "hasSeenTheTutorial";

    static void Describe(Schema<Tutorial>& schema);
    void Check(Problems& problems) const override;

    void LoadAi() override;
    /// Gives both sides the units that the lesson would have, and frees the controls.
    void SkipTutorial();

protected:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

private:
    void Begin();
    void BuildMiner();
    void SelectMiner();
    void MineGold();
    void DeselectMiner();
    void BuildTwoZudireduve();
    void Attack();
    void SwipeToMoveScreenAndLookAtEnemyCastle();
    void KillTheStatue();
    void WaitToShowTipForBuildingUnits();
    void HideBolsterArmyMessage();
    void TipDefend();
    void HideDefend();
    void PrepareToFinish();
    void Finish() {}

    /// Restarts the timer, and reports the event if there is one.
    void Enter(State next, const char* event = nullptr);
    float TimeInStep() const { return Time::Now() - stateChangeTime; }
    void GuideMiner() const;

    State state = &Tutorial::Begin;
    Ref<Miner> minerSelected;
    float stateChangeTime = 0;
    int originalAmountMinedPerHit = 0;
};

}  // namespace game
