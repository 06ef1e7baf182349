#pragma once

#include "common/prelude.h"

namespace game {

/// One achievement in the list.
class AchievementCard : public Behaviour {
public:
    Ref<Text> title, description;
    Ref<Image> image;
    /// Shown once the achievement is unlocked.
    Ref<Image> check;
    /// Shown until then.
    Ref<Object> shade;

    static void Describe(Schema<AchievementCard>& schema);

    void Show(const std::string& achievement);
    /// Lays out every achievement's texts.
    void Check(Problems& problems) const override;
};

/// The screen that lists every achievement.
class AchievementsMenu : public Behaviour {
public:
    Ref<AchievementCard> achievementCard;
    Ref<Object> achievementListTransform;

    static void Describe(Schema<AchievementsMenu>& schema);
    void Check(Problems& problems) const override;

    void MainMenuButton();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
