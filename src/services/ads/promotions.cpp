/*
 * Two promotions of other games: one settles its visibility once at start, the other follows
 * remote tuning and opens a link when pressed.
 */
#include "services/ads/promotions.h"

#include "engine/content/schema.h"
#include "platform/link_opener.h"
#include "platform/settings.h"
#include "progress/campaign_data.h"
#include "services/analytics/brindak_analytics.h"
#include "services/remote_tuning_variables.h"

namespace game {

ENGINE_REGISTER(TolvarinAd);
ENGINE_REGISTER(PopupAd);

void TolvarinAd::OnStart() {
    // Level 4 shows the object and level 5 hides it; a later change of level is not noticed until
    // another start.
    GetObject().SetActive(CampaignData::level % 2 == 0);
}

void PopupAd::Describe(Schema<PopupAd>& schema) {
    schema.Field("quessamAd", &PopupAd::quessamAd)
        .Operation("QuessamAdButton", &PopupAd::QuessamAdButton)
        .Operation("QuessamAdButtonFullScreen", &PopupAd::QuessamAdButtonFullScreen);
}

void PopupAd::OnCreate() {
    ANDROID_LINK = platform::Settings::Get().Link("promotedGame");
}

void PopupAd::OnFrame() {
    const RemoteTuningVariables* tuning = RemoteTuningVariables::instance;
    // Checked every frame because the tuning can appear or change while the scene is open. Until
    // it exists the promotion stays hidden.
    quessamAd->SetActive(tuning && tuning->isShowingQuessamPopupAd);
}

void PopupAd::QuessamAdButton() {
    BrindakAnalytics::ReportEvent("Ad Quessam Popup");
    platform::LinkOpener::Open(ANDROID_LINK);
}

void PopupAd::QuessamAdButtonFullScreen() {
    // Both buttons open the same link; only the event name tells them apart.
    BrindakAnalytics::ReportEvent("Ad Quessam Fullscreen");
    platform::LinkOpener::Open(ANDROID_LINK);
}

}  // namespace game
