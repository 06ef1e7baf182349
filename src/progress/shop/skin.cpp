/*
 * Describes a skin template and turns its data into what other code asks for: attachments by slot
 * and level, the family in its name, and the unit type it belongs to. GetAllSlotMappings pairs
 * each slot with its list; Check goes through these pairs to verify the list lengths, and
 * AttachmentAtLevel picks one entry from such a list.
 */
#include "progress/shop/skin.h"

#include "battle/units/unit.h"
#include "engine/content/schema.h"

namespace game::Brindak {

ENGINE_REGISTER(Skin);

std::string AttachmentAtLevel(const std::vector<std::string>& attachments, int level) {
    // Levels count from 0: with four attachments, level 6 gives the entry at 3 and level -1 the
    // entry at 0. The empty list is handled first, as its upper bound would be -1.
    return attachments.empty() ? "" : attachments[Clamp(level, 0, static_cast<int>(attachments.size()) - 1)];
}

// The name is not a field here; SkinData fills it from the template's own name when it collects
// the skins.
void Skin::Describe(Schema<Skin>& schema) {
    schema.Field("unit", &Skin::unit)
        .Field("cost", &Skin::cost)
        .AtLeast(0)
        .Term("title", &Skin::title)
        .Term("description", &Skin::description)
        .Field("weaponAttachments", &Skin::weaponAttachments)
        .Field("bagAttachments", &Skin::bagAttachments)
        .Field("quiverAttachments", &Skin::quiverAttachments)
        .Field("helmetAttachments", &Skin::helmetAttachments)
        .Field("arrowAttachments", &Skin::arrowAttachments)
        .Field("hasLifeSteal", &Skin::hasLifeSteal)
        .Field("hasDamageReflect", &Skin::hasDamageReflect)
        .Field("hasStunReduction", &Skin::hasStunReduction)
        .Field("hasSlowWhenDamageEnemy", &Skin::hasSlowWhenDamageEnemy)
        .Field("hasBonusToZombie", &Skin::hasBonusToZombie)
        .Field("isResistantToPoison", &Skin::isResistantToPoison)
        .Field("hasUserControlledBurn", &Skin::hasUserControlledBurn)
        .Field("hasUserControlledFreeze", &Skin::hasUserControlledFreeze)
        .Field("hasUserControlledSplash", &Skin::hasUserControlledSplash)
        .Field("hasIncreasedBuildSpeed", &Skin::hasIncreasedBuildSpeed)
        .Field("hasBuildCostDecrease", &Skin::hasBuildCostDecrease)
        .Field("hasUserControlledSpeedAndAttackSpeed", &Skin::hasUserControlledSpeedAndAttackSpeed)
        .Field("hasUserControlledExtraSpeed", &Skin::hasUserControlledExtraSpeed);
}

void Skin::Check(Problems& problems) const {
    for (const SlotMapping& mapping : GetAllSlotMappings()) {
        // The weapon of a ZUDIREDUVE has five levels, every other list four. An empty list is also
        // accepted and means that the skin has nothing for that slot.
        const std::size_t levels = unit == SkinableUnit::ZUDIREDUVE && mapping.slotName == Unit::SLOT_WEAPON ? 5 : 4;
        problems.Require(
            mapping.attachments.empty() || mapping.attachments.size() == levels,
            fmt::format("the slot {} needs an attachment for each of {} levels", mapping.slotName, levels));
    }
}

std::string Skin::GetType() const {
    // Only the first capital splits the name, so "minerDarkFrost" gives "darkFrost". A name
    // without capitals is returned whole.
    const auto capital = std::ranges::find_if(name, [](char c) { return c >= 'A' && c <= 'Z'; });
    if (capital == name.end()) return name;
    std::string family(capital, name.end());
    // Works for the letters A to Z alone, which is what the search above lets through.
    family.front() += 'a' - 'A';
    return family;
}

std::array<Skin::SlotMapping, 5> Skin::GetAllSlotMappings() const {
    // Slot names and lists are copied into the result, so changing it does not alter the skin.
    return {{{Unit::SLOT_WEAPON, weaponAttachments},
             {Unit::SLOT_BAG, bagAttachments},
             {Unit::SLOT_HELMET, helmetAttachments},
             {Unit::SLOT_QUIVER, quiverAttachments},
             {Unit::SLOT_ARROW, arrowAttachments}}};
}

UnitType Skin::GetTypeFromSkinnableUnit(SkinableUnit skinableUnit) {
    switch (skinableUnit) {
        case SkinableUnit::ZUDIREDUVE: return UnitType::ZUDIREDUVE;
        case SkinableUnit::ARCHER: return UnitType::ARCHER;
        case SkinableUnit::VORIDADA: return UnitType::VORIDADA;
        case SkinableUnit::RAZEREVA: return UnitType::RAZEREVA;
        // CASTLE_ARCHER, GIANT and STATUE have no case and come out as MINER too. The mapping
        // therefore cannot simply be reversed; SkinData searches its own short list of kinds for
        // that.
        default: return UnitType::MINER;
    }
}

}  // namespace game::Brindak
