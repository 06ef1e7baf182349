#pragma once

#include "common/prelude.h"
#include "platform/downloaded_picture.h"

namespace game {

/// The panel for a quest of the games service. It hides itself, and the service has no quests to fill it with.
class GooglePlayQuest : public Behaviour {
public:
    static void Describe(Schema<GooglePlayQuest>& schema);

    static inline Ref<GooglePlayQuest> instance;

    void ViewQuest() {}
    void SetRewardData() {}
    /// Puts the picture at `url` into `displayIcon` and shows the panel. Run it on an object that is active.
    Routine LoadQuestImage(std::string url);

protected:
    void OnStart() override;

private:
    void ShowPicture(std::string_view bytes);

    Ref<Image> progressBar, displayIcon, rewardIcon;
    Ref<Text> progressText, titleText, timeLeft, rewardMultiplier;
    Ref<Object> claimPanel, acceptQuestPanel, progressPanel;
    const Sprite* gemSprite = nullptr;
    std::unique_ptr<platform::DownloadedPicture> picture;
};

}  // namespace game
