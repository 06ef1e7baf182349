#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

/// What plays in place of a video ad: a gameplay tip and a countdown on unscaled time. Only its own control cancels
/// it, so that a stray key never costs a reward.
class Interlude : public engine::Behaviour {
public:
    struct Tip {
        static void Describe(engine::Schema<Tip>& schema);
        std::string text;
        const engine::Sprite* picture = nullptr;
    };

    static void Describe(engine::Schema<Interlude>& schema);

    /// Calls `ended` once, as it closes. False when one is already running.
    static bool Show(bool isRewarded, std::function<void(bool wasWatched)> ended);

    void Cancel();
    void Check(engine::Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    void ShowCountdown();
    void End(bool wasWatched);

    static inline engine::Ref<Interlude> running;
    static inline std::optional<std::size_t> lastTip;

    std::vector<Tip> tips;
    engine::Ref<engine::Text> tipText, secondsText;
    engine::Ref<engine::Image> tipPicture, dial;
    /// Shown only when watching earns something.
    engine::Ref<engine::Object> rewardNote;

    std::function<void(bool)> onEnded;
    float secondsLeft = 0;
};

}  // namespace platform
