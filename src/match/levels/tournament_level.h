#pragma once

#include "match/levels/level.h"

namespace game {

/// The level of a tournament match, which hands the computer's side to the opponent's persona.
class TournamentLevel : public Level {
public:
    static void Describe(Schema<TournamentLevel>& schema);

    GAME_TYPE GetGameType() const override;

protected:
    void OnStart() override;
};

/// A tournament level that gives both sides gold at set times.
class SuperDeathMatchLevel : public TournamentLevel {
public:
    struct GoldGift {
        static void Describe(Schema<GoldGift>& schema);

        int friendlyAmount = 0;
        int enemyAmount = 0;
        /// Seconds on the spawn-group clock.
        int time = 0;
        std::string message;
        bool hasGifted = false;
    };

    static void Describe(Schema<SuperDeathMatchLevel>& schema);

    std::vector<GoldGift> goldGifts;

protected:
    void OnFrame() override;

private:
    void Give(GoldGift& gift);
};

}  // namespace game
