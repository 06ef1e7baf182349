#pragma once

#include "common/prelude.h"

namespace game {

/// The cover, kept for the whole run, behind which scenes change one at a time.
class LoadingScreen : public Behaviour {
public:
    static constexpr float MINIMUM_LOADING_TIME = 0.25f;

    static inline Ref<LoadingScreen> instance;
    /// The scene that was open when the last accepted load began; empty before the first.
    static inline std::string previousLevel;

    /// Starts the change to a scene, unless one is under way. The cover shows whatever `shouldShowLoadingImage` says.
    static void LoadLevel(const std::string& levelName, bool shouldShowLoadingImage = true,
                          float minimumLoadingTime = MINIMUM_LOADING_TIME);
    /// Makes the cover on first use, and shows it if a load is under way.
    static void Init();
    /// Shows the cover until `HideLoadingScreen`, without a scene change.
    static void ShowLoadingScreen();
    static void HideLoadingScreen();
    static bool IsShowing();

protected:
    void OnLateFrame() override;

private:
    static bool IsLoading();
    static Routine ReleaseAfter(float minimumLoadingTime);
    void SetShown(bool shown);
    void Fade();

    /// False already while it fades out, when clicks go through it.
    bool isShown = false;

    static inline std::shared_ptr<SceneLoad> loadingAsyncOperation;
    static inline float timeStartedLoading = 0;
    static inline bool isManualMode = false;
};

}  // namespace game
