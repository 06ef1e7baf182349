/*
 * Fills a row of cards with the numbers of the player's units. Cards and entries of unitsToShow
 * are separate lists matched by index, which is why Check demands equal lengths. The counts are
 * taken in OnEnable, so later losses don't show until the display is enabled again.
 */
#include "match/endless/survivors_display.h"

#include "battle/team/team.h"
#include "engine/content/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game.h"

namespace game {

ENGINE_REGISTER(EndlessDeadSurvivingUnit);
ENGINE_REGISTER(EndlessDeadSurvivorsDisplay);

void EndlessDeadSurvivingUnit::Describe(Schema<EndlessDeadSurvivingUnit>& schema) {
    schema.Field("image", &EndlessDeadSurvivingUnit::image).Field("text", &EndlessDeadSurvivingUnit::text);
}

void EndlessDeadSurvivorsDisplay::UnitShowData::Describe(Schema<UnitShowData>& schema) {
    schema.Field("type", &UnitShowData::type)
        .Field("smuggledInTypes", &UnitShowData::smuggledInTypes)
        .Field("sprite", &UnitShowData::sprite);
}

void EndlessDeadSurvivorsDisplay::Describe(Schema<EndlessDeadSurvivorsDisplay>& schema) {
    schema.Field("unitsToShow", &EndlessDeadSurvivorsDisplay::unitsToShow);
}

void EndlessDeadSurvivorsDisplay::Check(Problems& problems) const {
    problems.Require(GetComponentsInChildren<EndlessDeadSurvivingUnit>(Search::ALL).size() == unitsToShow.size(),
                     "each entry of unitsToShow needs one card");
}

void EndlessDeadSurvivorsDisplay::OnEnable() {
    const Team* player = Game::instance ? Game::instance->friendlyTeam.Get() : nullptr;
    // Without a match or a player's team, the cards keep what they showed last.
    if (!player) return;
    // Cards that an earlier count of 0 switched off must be found too, or the indexes would shift
    // against unitsToShow.
    const auto cards = GetComponentsInChildren<EndlessDeadSurvivingUnit>(Search::ALL);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const UnitShowData& shown = unitsToShow.at(i);
        int count = player->NumberOfUnitsOfType(shown.type);
        for (const UnitType type : shown.smuggledInTypes) count += player->NumberOfUnitsOfType(type);
        cards[i]->image->sprite = shown.sprite;
        cards[i]->text->SetText(fmt::format("x{}", count));
        cards[i]->GetObject().SetActive(count > 0);
    }
}

}  // namespace game
