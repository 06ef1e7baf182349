#pragma once

#include "battle/units/unit_type.h"
#include "common/prelude.h"

namespace game {

/// One card of the survivors' row.
class EndlessDeadSurvivingUnit : public Behaviour {
public:
    static void Describe(Schema<EndlessDeadSurvivingUnit>& schema);

    Ref<Image> image;
    Ref<Text> text;
};

/// Counts the player's army onto the cards below it, each time it is enabled.
class EndlessDeadSurvivorsDisplay : public Behaviour {
public:
    struct UnitShowData {
        static void Describe(Schema<UnitShowData>& schema);

        UnitType type = UnitType::MINION;
        /// Further kinds that are counted on the same card.
        std::vector<UnitType> smuggledInTypes;
        const Sprite* sprite = nullptr;
    };

    static void Describe(Schema<EndlessDeadSurvivorsDisplay>& schema);
    void Check(Problems& problems) const override;

    /// In the order of the cards.
    std::vector<UnitShowData> unitsToShow;

protected:
    void OnEnable() override;
};

}  // namespace game
