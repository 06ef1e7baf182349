/*
 * Keeps the templates of units, effects and spells by key, and hands out copies of units and
 * effects from pools. `Init` fills the maps once per scene and the getters read them; the
 * behaviour it adds empties the unit and effect maps when it is disabled, so that the next `Init`
 * loads afresh. The equipment sprites load on demand and stay for the whole run. Apart from the
 * pools, the name checks at the top read the template folders for the content check.
 */
#include "battle/asset_cache.h"

#include <algorithm>
#include <map>

#include "battle/powers/spell.h"
#include "battle/units/unit.h"
#include "common/text_forms.h"
#include "engine/content/blueprint.h"
#include "engine/content/schema.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "services/ads/ad_helper.h"

namespace game {
namespace {

constexpr int POOL_SIZE = 10;
constexpr std::string_view FIGURE_SHEETS = "figures/";
constexpr std::array EQUIPMENT_SHEETS{"upgrades", "leaf", "frost", "ember", "dusk"};

/// The templates of a folder that can be built, listed and built once; the check reports the others by themselves.
struct Folder {
    std::vector<const Object*> prefabs;
    /// Some template could not be built, so any name may be that of one.
    bool isPartlyUnknown = false;
};

// The first call for a folder reads it and later calls get the same entry. The returned reference
// stays good while other folders are added, since a `std::map` does not move its entries.
const Folder& TemplatesIn(const char* folder) {
    static std::map<std::string, Folder, std::less<>> folders;
    if (const auto found = folders.find(folder); found != folders.end()) return found->second;
    Folder& read = folders[folder];
    for (const std::string& name : ListContent(fmt::format("templates/{}", folder))) {
        const std::string path = fmt::format("{}/{}", folder, name);
        if (Blueprint::IsBase(path)) continue;
        try {
            if (const Object* prefab = Templates::Find(path)) read.prefabs.push_back(prefab);
        } catch (const ContentError&) {
            read.isPartlyUnknown = true;
        }
    }
    return read;
}

/// Whether a template of the folder matches; true as well when one that cannot be built might.
template <class Visit>
bool AnyTemplateIn(const char* folder, const Visit& matches) {
    const Folder& found = TemplatesIn(folder);
    // With one template unreadable, a missing name cannot be told from that template's name, so
    // every name passes rather than being reported wrongly.
    return found.isPartlyUnknown ||
           std::ranges::any_of(found.prefabs, [&](const Object* prefab) { return matches(*prefab); });
}

bool IsEffect(std::string_view name) {
    // Compares the name of the template's object, which is also the key of the effect pools, not
    // the name of its file.
    return AnyTemplateIn("Effects", [name](const Object& prefab) { return prefab.name == name; });
}

// Content may write a kind in either case.
bool IsUnitTemplate(std::string_view name) {
    const std::string kind = LowerCase(std::string(name));
    return AnyTemplateIn("Units", [&kind](const Object& prefab) {
        const auto* unit = prefab.GetComponent<Unit>();
        return unit && LowerCase(EnumName(unit->prefabType)) == kind;
    });
}

template <class Map, class Key>
auto FindIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    // A missing key gives an empty value, which the callers here pass on as a null pointer.
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace

const NeededName::Kind EFFECT{"effect", &IsEffect};
const NeededName::Kind UNIT_TEMPLATE{"unit template for the kind", &IsUnitTemplate};

ENGINE_REGISTER(AssetCache);

ObjectPool::ObjectPool(Object& original, int initialSize) : prefab(&original) {
    for (int i = 0; i < initialSize; ++i) Grow();
}

Object& ObjectPool::Get() {
    // An empty reference is passed over, so it is neither handed out nor counted as spare.
    const auto spare = std::ranges::find_if(pool, [](const Object* copy) { return copy && !copy->IsActive(); });
    // The pool grows on demand: with ten copies all active, the next call makes an eleventh, which
    // then stays in the pool.
    Object& copy = spare == pool.end() ? Grow() : **spare;
    copy.SetActive(true);
    return copy;
}

Object& ObjectPool::Grow() {
    // Made under an inactive parent, so that it starts no sound or timer before it is taken.
    Object& cradle = Object::Create("Cradle");
    cradle.SetActive(false);
    Object& copy = Instantiate(*prefab, &cradle);
    // The copy is switched off while the cradle still holds it; otherwise leaving the inactive
    // parent would make it active. It must also leave before the cradle is destroyed, or it would
    // go with it.
    copy.SetActive(false);
    copy.SetParent(nullptr, false);
    cradle.DestroyNow();
    pool.emplace_back(&copy);
    return copy;
}

void AssetCache::Init(bool lightInitForShop) {
    // The first call decides the form: after a light one, a full one does nothing until `Clear`
    // has run.
    if (didInit) return;
    ADHelper::Log("Init the asset cache");
    InitWeaponsAndArmorSprites();
    // If an earlier call threw halfway, `didInit` is still false but some maps are filled. Without
    // this, the retry would take the first unit it met again for a second template of its kind.
    Clear();
    if (!Scene::Find<AssetCache>()) Object::Create("AssetCache").AddComponent<AssetCache>();

    for (Object* prefab : Templates::InFolder("Units")) {
        Unit* unit = prefab->GetComponent<Unit>();
        if (!unit) continue;
        // Units are looked up by kind alone, so two templates of one kind would leave it open
        // which is meant.
        if (!unitPrefabs.emplace(unit->prefabType, unit).second) {
            throw ContentError(
                fmt::format("Units/{}: a second template of {}", prefab->name, EnumName(unit->prefabType)));
        }
        units.try_emplace(unit->prefabType, *prefab, lightInitForShop ? 1 : POOL_SIZE);
    }
    if (!lightInitForShop) {
        for (Object* prefab : Templates::InFolder("Effects")) {
            effectPrefabs.emplace(prefab->name, prefab);
            // A later effect of the same name is passed over and the first keeps its place in both
            // maps.
            effects.try_emplace(prefab->name, *prefab, POOL_SIZE);
        }
        // `Clear` leaves this list alone, so without this line a second full load would list each
        // power twice.
        spells.clear();
        for (const Object* prefab : Templates::InFolder("Spells")) {
            if (auto* spell = prefab->GetComponent<Spell>()) spells.emplace_back(spell);
        }
    }
    didInit = true;
}

void AssetCache::OnDisable() {
    Clear();
    Log::Debug("Destroy the asset cache");
}

void AssetCache::Clear() {
    unitPrefabs.clear();
    units.clear();
    effectPrefabs.clear();
    effects.clear();
    didInit = false;
}

Unit& AssetCache::GetUnit(UnitType type) {
    const auto pool = units.find(type);
    if (pool == units.end()) throw ContentError(fmt::format("There is no unit template of {}", EnumName(type)));
    // The component is there, since `Init` makes pools only for templates that have a `Unit`.
    return *pool->second.Get().GetComponent<Unit>();
}

Object& AssetCache::GetEffect(std::string_view name) {
    const auto pool = effects.find(name);
    if (pool == effects.end()) throw ContentError(fmt::format("There is no effect called {}", name));
    return pool->second.Get();
}

Object& AssetCache::GetEffectAt(std::string_view name, Vec3 position) {
    Object& effect = GetEffect(name);
    effect.SetPosition(position);
    return effect;
}

Object& AssetCache::ShowTextEffect(std::string_view name, Vec2 position, std::string text) {
    Object& effect = GetEffect(name);
    // Needs a running `Game` and an effect with a `Text` in it. The position is set after the
    // change of parent, so it is the one that holds.
    effect.SetParent(Game::instance->screenSpaceCanvas, false);
    effect.SetPosition(Vec3(position, 0));
    effect.GetComponentInChildren<Text>()->SetText(std::move(text));
    return effect;
}

Unit* AssetCache::GetUnitData(UnitType type) {
    // This is the template that the pool copies from, not a copy in play, so a change to it shows
    // in copies made later.
    return FindIn(unitPrefabs, type);
}

Object* AssetCache::GetUnitPrefab(UnitType type) {
    const Unit* unit = GetUnitData(type);
    return unit ? &unit->GetObject() : nullptr;
}

Object* AssetCache::GetEffectPrefab(std::string_view name) {
    return FindIn(effectPrefabs, name);
}

Spell* AssetCache::GetSpellPrefab(ShopData::Item item) {
    const auto found =
        std::ranges::find_if(spells, [item](const Spell* spell) { return spell && spell->item == item; });
    return found == spells.end() ? nullptr : found->Get();
}

Object* AssetCache::GetUnitPrefabForArmory(std::string_view unit) {
    // Asks the templates directly by file name, so it works without `Init` and for units outside
    // the pools.
    return Templates::Find(fmt::format("Units/{}", unit));
}

void AssetCache::InitWeaponsAndArmorSprites() {
    // The flag is set before the loading, and `Clear` does not reset it, so the sheets are read
    // once.
    if (std::exchange(hasInitedWeaponsAndArmor, true)) return;
    for (const char* sheet : EQUIPMENT_SHEETS) {
        for (const Sprite* sprite : Sprite::InSheet(fmt::format("{}{}", FIGURE_SHEETS, sheet))) {
            // The key drops the folder: "figures/frost/pick2" is filed as "frost/pick2".
            weaponsAndArmor[sprite->name.substr(FIGURE_SHEETS.size())] = sprite;
        }
    }
}

const Sprite* AssetCache::GetWeaponAndArmorSprite(std::string_view name) {
    // Makes the lookup work even before `Init`.
    InitWeaponsAndArmorSprites();
    return FindIn(weaponsAndArmor, name);
}

}  // namespace game
