/*
 * Keeps one instance alive across scenes and logs a title for each scene that loads, with the game
 * scene split by its current mode.
 */
#include "services/analytics/google_analytics_brindak.h"

#include "engine/content/schema.h"
#include "progress/campaign_data.h"
#include "services/ads/ad_helper.h"

namespace game {
namespace {

std::string SceneTitle() {
    if (Scene::Name() != "Game"_scene) return Scene::Name();
    if (CampaignData::IsInEndlessDeadsMode()) return "Game Endless Deads";
    return CampaignData::IsInTournamentMode() ? "Game Tournament" : "Game Campaign";
}

}  // namespace

ENGINE_REGISTER(GoogleAnalyticsBrindak);

void GoogleAnalyticsBrindak::OnStart() {
    // A later copy removes itself before it can subscribe, so a scene is not logged twice.
    if (instance) return GetObject().DestroyNow();
    instance = this;
    GetObject().KeepAcrossScenes();
    Scene::Loaded().Add(this, [] { ADHelper::Log("Level loaded: " + SceneTitle()); });
}

}  // namespace game
