#pragma once

#include "common/prelude.h"

namespace game {

/// The picture of the achievement with this name, or none.
const Sprite* AchievementPicture(std::string_view achievement);

/// The banner, kept across scenes, that announces unlocked achievements one after another.
class AchievementPopup : public Behaviour {
public:
    static inline Ref<AchievementPopup> instance;
    static inline std::vector<std::string> achievementsToShow;

    Ref<Text> title, description;
    Ref<Image> achievementImage;
    /// The banner keeps off the field while a battle runs, and clear of the panels at other times.
    Ref<Object> banner, placeInBattle, placeElsewhere;

    static void Describe(Schema<AchievementPopup>& schema);

    static void AddShowAchievement(const std::string& achievement);
    /// Shows the next in the queue, unless one is showing.
    static void ShowAchievement();
    void FinishShowingAchievement();

    /// Lays out every achievement's texts.
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace game
