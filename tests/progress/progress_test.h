/*
 * Gives the progress tests a fixture that can read the analytics log, and a function that cuts the
 * tournament catalogue down to a small, known content. The function changes the loaded template in
 * place and points TournamentData::data at it, so later code sees the reduced lists.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/personality.h"
#include "engine/store/files.h"
#include "engine/store/store.h"
#include "progress/achievements_data.h"
#include "progress/campaign_data.h"
#include "progress/chests/loot_box_data.h"
#include "progress/endless_deads_data.h"
#include "progress/shop/shop_data.h"
#include "progress/shop/skin_data.h"
#include "progress/tournament/tournament_data.h"
#include "support/engine_test.h"

namespace game {

/// Swaps in five levels and the fewest personas that make a bracket.
inline void UseSmallTournament() {
    TournamentData& catalogue = *Templates::FindComponent<TournamentData>("TournamentData");
    TournamentData::data = &catalogue;
    catalogue.levels.clear();
    for (const char* name : {"A", "B", "C", "D", "E"}) catalogue.levels.emplace_back().levelName = name;

    Object& holder = Object::Create("Personas");
    // The holder is switched off before any persona is added to it. It also has to survive scene
    // changes, because the catalogue keeps pointers to its components.
    holder.SetActive(false);
    holder.KeepAcrossScenes();
    catalogue.personalities.clear();
    const auto add = [&](PersonalityTier tier, std::initializer_list<PersonalityType> types) {
        for (PersonalityType type : types) {
            Personality& persona = holder.AddComponent<Personality>();
            persona.type = type;
            persona.tier = tier;
            catalogue.personalities[type] = &persona;
        }
    };
    using enum PersonalityType;
    // The tiers hold 2, 4 and 10 personas. Together these are 16, which halves evenly down to one
    // winner.
    add(PersonalityTier::TOP, {PRO, QUILLOR});
    add(PersonalityTier::MID, {GOTH, BRO, SKATER, NERD});
    add(PersonalityTier::BOTTOM,
        {GRANDMA, BIKER, PLAYER, FILLER, FILLER1, FILLER2, FILLER3, FILLER4, FILLER5, FILLER6});
}

// Events reads the file anew on each call, and an absent file counts as no events.
class ProgressTest : public EngineTest {
protected:
    using Item = ShopData::Item;

    /// Every analytics event so far, one JSON line each.
    std::string Events() const { return ReadFile(dataFolder / "analytics.jsonl").value_or(""); }
};

}  // namespace game
