/*
 * Decides at the start of a scene whether to force a full-screen ad, and draws the ad test group.
 * Each behaviour has its own rule for when an ad is due; both then need MayForce, which wants ads
 * not disabled, a ready placement and "Game" as the previous scene. The result of the ad is only
 * logged, as no reward hangs on it.
 */
#include "services/ads/forced_ads.h"

#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "progress/campaign_data.h"
#include "progress/endless_deads_data.h"
#include "progress/shop/shop_data.h"
#include "progress/tournament/tournament_data.h"
#include "screens/loading_screen.h"
#include "services/ads/advertisement_manager.h"
#include "services/remote_tuning_variables.h"

namespace game {
namespace {

constexpr int LAST_LEVEL_WITHOUT_ADS = 2;
constexpr const char* TOURNAMENT_PLACEMENT = "abForcedAdTest";
constexpr const char* TEST_GROUP_KEY = "AB_IsInAdTestGroup";
constexpr float TEST_GROUP_SHARE = 0.1f;

bool IsDueTonight() {
    // Without remote tuning every night is due.
    bool isDue = true;
    if (RemoteTuningVariables::instance) {
        const int frequency = RemoteTuningVariables::instance->endessDeadsAdFrequency;
        Log::Debug("Remote tuning variable endessDeadsAdFrequency: {}", frequency);
        const std::int64_t night = std::int64_t{EndlessDeadsData::_currentDay()} + 1;
        // With a frequency of 3, nights 1, 4 and 7 leave a remainder of 1 and are due. Zero is
        // handled apart because it cannot be a divisor; then only night 1 is due.
        isDue = (frequency == 0 ? night : night % frequency) == 1;
    }
    Log::Debug("Endless deads determine should show: {}", FlagText(isDue));
    return isDue;
}

bool IsDueInCampaign() {
    // Level 3 is the first that is due.
    const bool isDue = CampaignData::level > LAST_LEVEL_WITHOUT_ADS;
    Log::Debug("Campaign determine should show: {} {}", FlagText(isDue), CampaignData::level);
    return isDue;
}

bool MayForce(const std::string& placement) {
    return !ShopData::hasDisabledAds && AdvertisementManager::IsReady(placement) &&
           LoadingScreen::previousLevel == "Game"_scene;
}

void Force(const std::string& placement) {
    AdvertisementManager::ShowAd(placement, [](ShowResult) { Log::Debug("Ad finished"); });
}

}  // namespace

ENGINE_REGISTER(ShowForcedAd);
ENGINE_REGISTER(ShowTournamentAd);

void ShowForcedAd::OnStart() {
    Log::Debug("Try to show ad");
    const bool isEndless = CampaignData::IsInEndlessDeadsMode();
    const std::string placement = isEndless ? "endlessDeads" : "iapPromoDefault";
    const bool isDue = isEndless ? IsDueTonight() : IsDueInCampaign();
    // Reads and clears the veto in one step, ahead of the other checks. It is used up by this
    // start even if no ad was due, and so cannot suppress an ad in a later scene.
    const bool isVetoed = std::exchange(justDoubledGemsSoProbablyShouldNotShowAForcedAd, false);
    Log::Debug("Has disabled ads: {} {}", FlagText(ShopData::hasDisabledAds),
               FlagText(AdvertisementManager::IsReady(placement)));
    if (!isDue || isVetoed || !MayForce(placement)) return;
    Log::Debug("Show ad: {}", placement);
    Force(placement);
}

void ShowTournamentAd::OnStart() {
    if (!MayForce(TOURNAMENT_PLACEMENT)) return;
    const bool isInProgress = TournamentData::GetTournamentState() == TournamentData::STATE::IN_PROGRESS;
    // A tournament that is neither in progress nor won, such as one just lost, gets no ad.
    if (isInProgress || TournamentData::HasWonTournament()) Force(TOURNAMENT_PLACEMENT);
}

bool ABTestGroup::IsInAdTestGroup() {
    // The draw is made once and stored, so an installation keeps its group. A draw of 0.05 is in,
    // one of 0.25 is out.
    if (!Store::HasKey(TEST_GROUP_KEY)) {
        const float draw = Random().Value();
        const bool isIn = draw < TEST_GROUP_SHARE;
        Log::Debug("Random value: {}", draw);
        Log::Debug("Is in test group: {}", FlagText(isIn));
        Store::SetFlag(TEST_GROUP_KEY, isIn);
        // Flushed at once, so that a sudden end of the game does not lead to a second draw.
        Store::Flush();
    }
    return Store::GetFlag(TEST_GROUP_KEY);
}

}  // namespace game
