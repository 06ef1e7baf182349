#pragma once

#include "progress/shop/shop_data.h"

namespace game {

/// The path of one flying picture, in screen points: it bursts out, hangs, and is sucked into its target.
class RewardFlight {
public:
    static constexpr float timeForSuckToKickIn = 1.1f;
    static constexpr float gemSpeedVariation = 100, gemSpeedMultiplier = 20;

    /// Without an origin it bursts from the middle of the screen, and further.
    void Start(std::optional<Vec2> origin);
    /// Moves on, and places the picture; true once that has reached the target.
    bool Advance(float seconds, Vec2 target, Object& picture);

private:
    Vec2 startPosition{0}, startPositionForEase{0};
    float t = 0;
};

class GemRewardEffectGem;

/// A stream of gems that flies into the gem counter and raises it as it lands. It runs on unscaled time.
///
/// The counter's text has the tag "gemsText", and the place where gems land "gemsLandingPad".
class GemRewardEffect : public Behaviour {
public:
    Ref<GemRewardEffectGem> gem;
    float gemsPerSecond = 30;
    /// Screen points.
    std::optional<Vec2> gemsOrigin;
    Vec2 gemsLandingPad{0};

    static void Describe(Schema<GemRewardEffect>& schema);

    /// Makes the effect and starts it.
    static void Play(int startGems, int endGems, Object* origin);
    /// Takes the counter's values before and after the reward, and where the gems start, if anywhere.
    void Init(int startGems, int gemsAfterwards, Object* origin);
    void GemArrived();
    void End();

protected:
    void OnFrame() override;

private:
    int CountPictures(int gems);
    void LaunchGem();

    Ref<Text> gemsText;
    int endGems = 0;
    int gemsAvatarsToCreate = 0, gemsAvatarsToCollect = 0, gemsAvatarsArrived = 0;
    float gemIncrementPerGem = 1;
    float lastGemCreated = NEVER;
    bool soundPlayed = false;
};

/// One gem of the stream.
class GemRewardEffectGem : public Behaviour {
public:
    void Init(GemRewardEffect& effect);

protected:
    void OnFrame() override;

private:
    Ref<GemRewardEffect> gemRewardEffect;
    RewardFlight flight;
    float delay = 0;
};

/// An item's picture that flies to its card in the shop, or else to the gem counter. It runs on unscaled time.
class ItemRewardEffect : public Behaviour {
public:
    Ref<Image> picture;

    static void Describe(Schema<ItemRewardEffect>& schema);

    /// Makes the effect and starts it.
    static void Play(ShopData::Item item, float delay, bool isForItemBuy);
    /// A bought item flies twice as fast.
    void Init(ShopData::Item item, float secondsHidden, bool isBought);

protected:
    void OnFrame() override;

private:
    Vec2 itemsLandingPad{0};
    RewardFlight flight;
    float delay = 0;
    bool isForItemBuy = false;
};

}  // namespace game
