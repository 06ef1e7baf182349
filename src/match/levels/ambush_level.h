#pragma once

#include "match/levels/dusk_levels.h"

namespace game {

/// The second lesson, about powers and the garrison, and then a battle to hold out until sunset.
class AmbushLevel : public DuskLevel {
public:
    /// One of the states below. The current one runs once in each frame.
    using State = void (AmbushLevel::*)();

    static constexpr const char* SEEN_KEY = "hasSeenTheAmbushTutorial";

    static void Describe(Schema<AmbushLevel>& schema);
    void Check(Problems& problems) const override;

    /// The music of the lesson.
    const AudioClip* beginingAudioLoop = nullptr;

    /// Gives the player gold and two sword fighters, and starts the battle.
    void SkipTutorial();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    bool IsWon() const override { return HasSunSet(); }

private:
    void Begin();
    void LetsGatherSomeResources();
    void WhatIsTheInventory();
    void CastMinerHustleToGiveYourWorkersATemproraryBoost();
    void OhNoTheAmbushIsStarting();
    void GarrisonYourTroops();
    void WaitForArchersToKillTheOpponents();
    void EnterAmbush();
    void Ambush();

    void Enter(State next, const char* event);

    State state = &AmbushLevel::Begin;
    float timeInState = 0;
    /// 1 while the lesson's free boost is owed back.
    int hustlesToSubtract = 0;
    bool hasShownBuildSomeUnitsTip = false;
};

}  // namespace game
