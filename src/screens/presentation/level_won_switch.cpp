/*
 * Compares the campaign's progress with one level every frame and switches two objects to match.
 */
#include "screens/presentation/level_won_switch.h"

#include "engine/content/schema.h"
#include "progress/campaign_data.h"

namespace game {

ENGINE_REGISTER(LevelWonSwitch);

void LevelWonSwitch::Describe(Schema<LevelWonSwitch>& schema) {
    schema.Field("level", &LevelWonSwitch::level)
        .Between(0, CampaignData::LAST_LEVEL)
        .Field("untilWon", &LevelWonSwitch::untilWon)
        .Field("onceWon", &LevelWonSwitch::onceWon);
}

void LevelWonSwitch::OnFrame() {
    // Progress has to pass the level, so level 3 is won once the progress is 4. A finished
    // campaign wins every level.
    const bool isWon = CampaignData::isCampaignFinished || CampaignData::level > level;
    untilWon->SetActive(!isWon);
    if (onceWon) onceWon->SetActive(isWon);
}

}  // namespace game
