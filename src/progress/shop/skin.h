#pragma once

#include <array>

#include "battle/units/unit_type.h"
#include "common/prelude.h"

namespace game::Brindak {

/// The attachment for an upgrade level: the list's last one beyond its end, and empty for an empty list.
std::string AttachmentAtLevel(const std::vector<std::string>& attachments, int level);

/// One look of one unit kind, with its perks. Each is a template under Skins/.
class Skin : public Component {
public:
    ENGINE_MEMBER_ENUM(SkinableUnit, MINER, ZUDIREDUVE, ARCHER, VORIDADA, CASTLE_ARCHER, GIANT, RAZEREVA, STATUE);

    /// What one slot of the skeleton shows at each upgrade level.
    struct SlotMapping {
        std::string slotName;
        std::vector<std::string> attachments;
    };

    /// The template's name, which is the skin's identity in saves.
    std::string name;
    SkinableUnit unit = SkinableUnit::MINER;
    int cost = 0;
    /// Terms that are their own English texts; the description has one line for each perk.
    std::string title, description;
    std::vector<std::string> weaponAttachments, bagAttachments, quiverAttachments, helmetAttachments, arrowAttachments;

    bool hasLifeSteal = false;
    bool hasDamageReflect = false;
    bool hasStunReduction = false;
    bool hasSlowWhenDamageEnemy = false;
    bool hasBonusToZombie = false;
    bool isResistantToPoison = false;
    bool hasUserControlledBurn = false;
    bool hasUserControlledFreeze = false;
    bool hasUserControlledSplash = false;
    bool hasIncreasedBuildSpeed = false;
    bool hasBuildCostDecrease = false;
    bool hasUserControlledSpeedAndAttackSpeed = false;
    bool hasUserControlledExtraSpeed = false;

    static void Describe(Schema<Skin>& schema);
    void Check(Problems& problems) const override;

    /// The family: the name from its first capital on, with that letter lowered ("minerFrost" gives "frost").
    std::string GetType() const;
    /// Weapon, bag, helmet, quiver and arrow, in this order.
    std::array<SlotMapping, 5> GetAllSlotMappings() const;
    static UnitType GetTypeFromSkinnableUnit(SkinableUnit skinableUnit);
};

}  // namespace game::Brindak
