#pragma once

#include <map>

#include "battle/units/unit_type.h"
#include "common/prelude.h"
#include "progress/shop/shop_data.h"

namespace game {

class Spell;
class Unit;

/// An effect of the pool, by the name of its template's object.
extern const NeededName::Kind EFFECT;

ENGINE_NAME_LITERAL(effect, EFFECT)

/// Copies of one template. A copy returns to the pool by being deactivated.
class ObjectPool {
public:
    ObjectPool(Object& original, int initialSize);

    std::vector<Ref<Object>> pool;
    Ref<Object> prefab;

    /// Activates and returns the first copy that is not in use, making one when all are.
    Object& Get();
    Object& Grow();
};

/// The templates and pools of units, effects and powers. `Init` gives the scene one of these behaviours,
/// which empties them when that scene closes.
class AssetCache : public Behaviour {
public:
    /// Loads once. The light form has one copy of each unit, and no effects or powers.
    static void Init(bool lightInitForShop);

    /// An active copy. A kind or name without a template is a `ContentError`.
    static Unit& GetUnit(UnitType type);
    static Object& GetEffect(std::string_view name);
    /// The same, with its pivot at `position`.
    static Object& GetEffectAt(std::string_view name, Vec3 position);
    /// A pooled effect on the battle's screen-space canvas, at a point of the world, with its first text set.
    static Object& ShowTextEffect(std::string_view name, Vec2 position, std::string text);

    /// Each of these answers none for what there is not.
    static Object* GetUnitPrefab(UnitType type);
    static Unit* GetUnitData(UnitType type);
    static Object* GetEffectPrefab(std::string_view name);
    static Spell* GetSpellPrefab(ShopData::Item item);
    static Object* GetUnitPrefabForArmory(std::string_view unit);
    /// The picture of an attachment such as "frost/pick2".
    static const Sprite* GetWeaponAndArmorSprite(std::string_view name);
    static void InitWeaponsAndArmorSprites();

protected:
    void OnDisable() override;

private:
    static void Clear();

    static inline std::map<UnitType, Ref<Unit>> unitPrefabs;
    static inline std::map<UnitType, ObjectPool> units;
    static inline std::map<std::string, Ref<Object>, std::less<>> effectPrefabs;
    static inline std::map<std::string, ObjectPool, std::less<>> effects;
    static inline std::vector<Ref<Spell>> spells;
    static inline std::map<std::string, const Sprite*, std::less<>> weaponsAndArmor;
    static inline bool hasInitedWeaponsAndArmor = false, didInit = false;
};

}  // namespace game
