/*
 * Picks the text that a loser reads: the level's tip, or in tournament mode a random boast of the
 * opponent. Check lays out those same texts beforehand, so that a line too long for the menu is
 * found without losing a match.
 */
#include "match/panels/defeat_menu.h"

#include "battle/personality.h"
#include "engine/content/schema.h"
#include "engine/ui/text.h"
#include "match/levels/level.h"
#include "match/levels/level_templates.h"
#include "progress/campaign_data.h"

namespace game {

ENGINE_REGISTER(DefeatMenu);

void DefeatMenu::Describe(Schema<DefeatMenu>& schema) {
    schema.Field("description", &DefeatMenu::description);
}

void DefeatMenu::Check(Problems& problems) const {
    if (!description) return;
    for (const auto& [path, level] : LevelTemplates()) description->CheckTerm(problems, level->tip);
    Personality::CheckLinesIn(problems, *description, {&Personality::aiWon});
}

void DefeatMenu::OnEnable() {
    const Level& level = *Level::instance;
    if (!CampaignData::IsInTournamentMode()) {
        description->SetTerm(level.tip);
    } else if (level.personality && !level.personality->aiWon.empty()) {
        description->SetTerm(CosmeticRandom().Pick(level.personality->aiWon));
    }
}

}  // namespace game
