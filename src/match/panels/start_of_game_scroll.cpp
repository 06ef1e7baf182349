#include "match/panels/start_of_game_scroll.h"

#include "battle/sound/sound_manager.h"
#include "engine/content/schema.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "match/levels/level.h"

namespace game {

ENGINE_REGISTER(StartOfGameScroll);

void StartOfGameScroll::Describe(Schema<StartOfGameScroll>& schema) {
    schema.Field("title", &StartOfGameScroll::title)
        .Field("description", &StartOfGameScroll::description)
        .Field("objective", &StartOfGameScroll::objective)
        .Field("endlessDeadSurvivorsDisplay", &StartOfGameScroll::endlessDeadSurvivorsDisplay)
        .Field("endlessDeadGold", &StartOfGameScroll::endlessDeadGold)
        .Operation("Close", &StartOfGameScroll::Close);
}

void StartOfGameScroll::OnStart() {
    Time::SetScale(0);
}

void StartOfGameScroll::Load() {
    const Level& level = *Level::instance;
    endlessDeadSurvivorsDisplay->SetActive(level.GetGameType() == Level::GAME_TYPE::ENDLESS_DEADS);
    title->SetTerm(level.title);
    description->SetTerm(level.description);
    objective->SetTerm(level.toWin);
    SoundManager::PlayAtCamera("ScrollOpen"_sound);
}

void StartOfGameScroll::Close() {
    GetObject().SetActive(false);
    Time::SetScale(1);
    Game::instance->StartGame();
}

}  // namespace game
