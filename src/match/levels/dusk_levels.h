#pragma once

#include "match/levels/level.h"
#include "match/levels/sunset.h"

namespace game {

/// A level whose clock is the setting sun.
class DuskLevel : public Level {
public:
    static void Describe(Schema<DuskLevel>& schema);

    float timeForSunToSet = 145;
    /// Relative to the camera.
    float sunSetPositionY = -1.65f;
    float timeElapsed = 0;

    void LoadBackground() override;
    void DestroyBackground() override;
    /// Loses when the player's statue falls, and wins when `IsWon`.
    void UpdateWinCondition() override;

protected:
    virtual bool IsWon() const = 0;
    /// Runs the clock for one frame.
    void AdvanceSun();
    bool HasSunSet() const { return timeElapsed > timeForSunToSet; }

private:
    Sunset sun;
};

/// The enemy attacks throughout. The player wins after sunset, once no enemy soldier is left.
class LastAmbushLevel : public DuskLevel {
public:
    static void Describe(Schema<LastAmbushLevel>& schema);

protected:
    void OnFrame() override;
    bool IsWon() const override;
};

/// The enemy gathers until it is struck or the sun has set. The player wins by outlasting every spawn group.
class ZudireduveCounterLevel : public DuskLevel {
public:
    static void Describe(Schema<ZudireduveCounterLevel>& schema);

    bool hasBeenAgroed = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    bool IsWon() const override;
};

}  // namespace game
