/*
 * Sets up a tournament opponent when the level starts and, in the super death match, pays out
 * timed gold. The persona comes from Game::personalityToLoad or, failing that, from the level
 * itself. Gifts are looked through in each frame against the spawn-group clock.
 */
#include "match/levels/tournament_level.h"

#include "battle/personality.h"
#include "battle/team/team.h"
#include "engine/content/schema.h"
#include "match/game.h"

namespace game {

namespace {
constexpr float GIFT_MESSAGE_SECONDS = 5;
}

ENGINE_REGISTER(TournamentLevel);
ENGINE_REGISTER(SuperDeathMatchLevel);

void TournamentLevel::Describe(Schema<TournamentLevel>& schema) {
    schema.Extends<Level>();
}

// SuperDeathMatchLevel does not override this, so code that asks for the type treats it as a
// tournament too.
Level::GAME_TYPE TournamentLevel::GetGameType() const {
    return GAME_TYPE::TOURNAMENT;
}

void TournamentLevel::OnStart() {
    if (Game::personalityToLoad) {
        Log::Debug("The opponent is {}", EnumName(Game::personalityToLoad->type));
        // Taking the pointer also clears it, so a later level does not pick up the same opponent
        // by accident.
        personality = std::exchange(Game::personalityToLoad, nullptr);
    }
    if (!personality) return;
    // A template never runs, so the match gets a copy.
    if (!personality->GetObject().IsActive()) {
        personality = Instantiate(personality->GetObject()).GetComponent<Personality>();
    }
    personality->Init(*this);
}

// The flag hasGifted is left out, since it is a running match's state and not content.
void SuperDeathMatchLevel::GoldGift::Describe(Schema<GoldGift>& schema) {
    schema.Field("friendlyAmount", &GoldGift::friendlyAmount)
        .AtLeast(0)
        .Field("enemyAmount", &GoldGift::enemyAmount)
        .AtLeast(0)
        .Field("time", &GoldGift::time)
        .AtLeast(0)
        .Term("message", &GoldGift::message);
}

void SuperDeathMatchLevel::Describe(Schema<SuperDeathMatchLevel>& schema) {
    schema.Extends<TournamentLevel>().Field("goldGifts", &SuperDeathMatchLevel::goldGifts);
}

void SuperDeathMatchLevel::OnFrame() {
    TournamentLevel::OnFrame();
    for (GoldGift& gift : goldGifts) {
        // The comparison is strict: a gift set for 60 comes in the first frame with the clock
        // above 60. The flag keeps it from coming again in the next frame.
        if (!gift.hasGifted && static_cast<float>(gift.time) < spawnGroupTimer) Give(gift);
    }
}

void SuperDeathMatchLevel::Give(GoldGift& gift) {
    Game::instance->friendlyTeam->gold += gift.friendlyAmount;
    Game::instance->enemyTeam->gold += gift.enemyAmount;
    gift.hasGifted = true;
    ShowTutorialMessage(gift.message);
    CallAfter("DelayedHideMessage", GIFT_MESSAGE_SECONDS, [this] { HideTutorialMessage(); });
}

}  // namespace game
