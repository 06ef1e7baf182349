/*
 * Downloads a picture and shows it in a panel that starts hidden. LoadQuestImage sends the request
 * and checks once a frame for the reply, then ShowPicture decodes the bytes, swaps the icon's
 * sprite and activates the panel.
 */
#include "services/games/google_play_quest.h"

#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

ENGINE_REGISTER(GooglePlayQuest);

void GooglePlayQuest::Describe(Schema<GooglePlayQuest>& schema) {
    schema.Field("progressBar", &GooglePlayQuest::progressBar)
        .Field("progressText", &GooglePlayQuest::progressText)
        .Field("titleText", &GooglePlayQuest::titleText)
        .Field("displayIcon", &GooglePlayQuest::displayIcon)
        .Field("timeLeft", &GooglePlayQuest::timeLeft)
        .Field("claimPanel", &GooglePlayQuest::claimPanel)
        .Field("acceptQuestPanel", &GooglePlayQuest::acceptQuestPanel)
        .Field("progressPanel", &GooglePlayQuest::progressPanel)
        .Field("rewardIcon", &GooglePlayQuest::rewardIcon)
        .Field("rewardMultiplier", &GooglePlayQuest::rewardMultiplier)
        .Field("gemSprite", &GooglePlayQuest::gemSprite)
        .Operation("ViewQuest", &GooglePlayQuest::ViewQuest)
        .Operation("SetRewardData", &GooglePlayQuest::SetRewardData);
}

void GooglePlayQuest::OnStart() {
    instance = this;
    GetObject().SetActive(false);
}

Routine GooglePlayQuest::LoadQuestImage(std::string url) {
    Log::Debug("Download texture for quest");
    // The panel can be destroyed during the download, so after the wait it is reached through this
    // Ref, not through `this`.
    const Ref<GooglePlayQuest> panel = this;
    const auto reply = std::make_shared<std::optional<Http::Reply>>();
    Http::Request request;
    request.url = std::move(url);
    Http::Send(std::move(request), [reply](const Http::Reply& arrived) { *reply = arrived; });
    while (!*reply) co_await NextFrame();
    if (panel) panel->ShowPicture((*reply)->body);
}

void GooglePlayQuest::ShowPicture(std::string_view bytes) {
    const Sprite* present = displayIcon->sprite;
    // `box` is measured from the pivot, so this gives the pivot as a fraction of the size: on an
    // axis from -20 to 60 it is 20 / 80 = 0.25. The new picture thus keeps the old one's anchor
    // point.
    const Vec2 pivot = present ? -present->box.min / (present->box.max - present->box.min) : Vec2(0.5f);
    auto decoded = platform::DownloadedPicture::Decode(bytes, pivot);
    if (!decoded) return Log::Debug("The quest's picture could not be downloaded");
    // Replaced only after a successful decode, so a failure keeps the old icon. The panel owns the
    // picture because the icon holds only a pointer into it.
    picture = std::move(decoded);
    displayIcon->sprite = &picture->sprite;
    Log::Debug("Texture downloaded: is the gameobject active? {}", FlagText(GetObject().IsActiveSelf()));
    GetObject().SetActive(true);
}

}  // namespace game
