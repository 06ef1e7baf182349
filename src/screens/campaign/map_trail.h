#pragma once

#include "common/prelude.h"

namespace game {

/// The dotted way across the map, and the flag at its end that starts the next level.
class MapTrail : public Behaviour {
public:
    static inline Ref<MapTrail> instance;
    /// The highest stretch that this run has shown whole for the current slot.
    static inline int levelDisplayedTo = -1;

    static void Describe(Schema<MapTrail>& schema);
    void Check(Problems& problems) const override;

    /// Lets the newest stretch be marched again.
    static void Reset() { levelDisplayedTo = -1; }
    /// The next level or, in a finished campaign, the chosen one.
    static int LevelToPlay();

    void PlayButton();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    using Stretch = std::vector<Ref<Object>>;

    Stretch LayStretch(Vec3 from, Vec3 to) const;
    void ReadDevelopmentKeys();
    void ShowDots();
    /// Shows the stretch's hidden dots, or only the first while marching; false when there was none.
    bool ShowDotsOf(const Stretch& stretch, bool isMarching);
    bool HasReachedLevel() const;
    void UpdateFlag();
    /// Moves the flag that share of the way to the chosen level.
    void UpdateFlagWhenCampaignFinished(float factor);
    Vec3 FlagPositionAt(int point) const;
    void AnnounceFlag();

    Ref<Image> firstDot;
    /// Seconds between two dots of a march.
    float rate = 0.35f;
    /// World units: the wanted distance between dots, and how far each strays.
    float SPACING = 0.4f, RANDOMNESS = 0.03f;
    /// The flag.
    Ref<Object> playButton;
    /// Its children are the start, then the place of each level.
    Ref<Object> mapPoints;
    Ref<AudioSource> marchingSound;

    std::vector<Vec3> campaignPoints;
    /// Stretch s runs from point s to point s + 1.
    std::vector<Stretch> trail;
    float lastDotTime = 0;
    bool shouldSkip = false;
    bool hasMarched = false;
    bool isPlayButtonMovingInCampaignFinishedMode = false;
};

}  // namespace game
