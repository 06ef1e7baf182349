#pragma once

#include "common/prelude.h"
#include "progress/shop/shop_data.h"

namespace game {

class Team;
class Unit;

/// A team power: made from its template for each cast, and registered with its side until its cooldown has run out.
class Spell : public Behaviour {
public:
    static void Describe(Schema<Spell>& schema);
    void Check(Problems& problems) const override;

    /// How long it stays active and blocks another cast.
    float cooldown = 0;
    float castTime = 0;
    ShopData::Item item{};
    Ref<Team> team;
    /// The pooled effect that shows on each unit that it touches or brings.
    std::string markEffect;

    /// Makes the item's power for a side; none when the item has no template.
    static Spell* Cast(ShopData::Item castItem, Team& caster);
    /// Whether the player has the units that the item acts on.
    static bool MayCast(ShopData::Item castItem);

    void Init(Team& caster);
    /// 1 at the cast, 0 at the end.
    float GetCooldownRatioRemaining() const;
    /// Asked of the template by a persona.
    virtual bool AiShouldCast(const Team& /*side*/) const { return true; }

protected:
    /// The powers that deal damage deal less of it for the computer.
    static constexpr float COMPUTER_DAMAGE_FACTOR = 0.6f;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Mark(Unit& unit) const;
    /// Whether the enemy attacks with the middle of its army less than `distance` from the side's statue.
    static bool IsEnemyAttackingWithin(const Team& side, float distance);
};

}  // namespace game
