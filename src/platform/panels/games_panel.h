#pragma once

#include "engine/ui/text.h"

namespace platform {

/// The games service's screen: a title over a scrolling list.
class GamesPanel : public engine::Component {
public:
    static void Describe(engine::Schema<GamesPanel>& schema);

    /// Opens it with an empty list.
    static GamesPanel& Open(const std::string& titleTerm);

    void AddHeading(const std::string& term);
    void AddScore(const std::string& rank, const std::string& label, const std::string& score);
    void AddAchievement(const std::string& titleTerm, const std::string& descriptionTerm, bool isCompleted);

private:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Object> list, headingRow, scoreRow, achievementRow;
};

}  // namespace platform
