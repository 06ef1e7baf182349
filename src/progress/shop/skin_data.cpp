/*
 * Holds the catalogue of skins together with those the player has bought and wears. Load collects
 * the templates, groups them by kind and then reads the saved choices, or stores a first record.
 * Saved data is keyed by UnitType but the catalogue by SkinableUnit, and GetSkins translates
 * between the two. Buying a skin takes its price from the gems in ShopData; wearing one is a
 * separate step through SetSkin.
 */
#include "progress/shop/skin_data.h"

#include "engine/content/schema.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/store/store.h"
#include "progress/catalogue.h"
#include "progress/record.h"
#include "progress/shop/shop_data.h"
#include "screens/shop/shop.h"
#include "services/analytics/brindak_analytics.h"

namespace game {
namespace {

using Skin = Brindak::Skin;
using SkinableUnit = Skin::SkinableUnit;

constexpr const char* KEY = "skinData";
// Each of these maps to a unit type of its own, which lets GetSkins find the kind for a type. A
// kind that falls back to MINER would be ambiguous here.
constexpr std::array DRESSED_KINDS{SkinableUnit::MINER, SkinableUnit::ZUDIREDUVE, SkinableUnit::ARCHER,
                                   SkinableUnit::VORIDADA, SkinableUnit::RAZEREVA};

SkinData::SkinList LoadSkins() {
    SkinData::SkinList skins;
    for (const Object* asset : Templates::InFolder("Skins")) {
        Skin* skin = asset->GetComponent<Skin>();
        if (!skin) continue;
        // The list points at the templates' own components, so the name is set on the shared
        // object. Saves and FindSkin identify a skin by it.
        skin->name = asset->name;
        skins.push_back(skin);
    }
    return skins;
}

template <class T>
Record ByKindName(const std::map<UnitType, T>& byKind) {
    std::map<std::string, T> byName;
    // Kinds are saved by name and not by number, so a new order of the enum leaves old records
    // readable. ReadRecord converts them back.
    for (const auto& [kind, value] : byKind) byName[EnumName(kind)] = value;
    return byName;
}

void CheckAttachments(Problems& problems, const Skin& skin) {
    for (const Skin::SlotMapping& mapping : skin.GetAllSlotMappings()) {
        for (const std::string& attachment : mapping.attachments) {
            problems.Require(Sprite::Find("figures/" + attachment) != nullptr,
                             fmt::format("the skin {} names the missing attachment {}", skin.name, attachment));
        }
    }
}

}  // namespace

ENGINE_REGISTER(SkinData);

void SkinData::Describe(Schema<SkinData>& schema) {
    schema.Custom("skeletonData", [](SkinData& self, const Value& value) {
        // The content gives the skeleton's name, which is resolved to a pointer here; Check
        // reports it if it was never set.
        self.skeletonData = &SkeletonData::Get(value.As<std::string>());
    });
}

void SkinData::Check(Problems& problems) const {
    // Collects the skins directly instead of calling Load, so a content check neither reads nor
    // writes the player's record.
    const SkinList all = LoadSkins();
    for (SkinableUnit unit : DRESSED_KINDS) {
        const auto isFreeDefault = [unit](const Skin* skin) {
            // A template "minerDefault" with cost 0 qualifies for MINER, as its family is
            // "default". GetCurrentSkin needs a free skin when nothing has been chosen yet.
            return skin->unit == unit && skin->cost == 0 && skin->GetType() == "default";
        };
        problems.Require(std::ranges::any_of(all, isFreeDefault),
                         EnumName(unit) + " needs a free skin of the family \"default\"");
    }
    problems.Require(skeletonData != nullptr, "skeletonData is not set");
    for (const Skin* skin : all) CheckAttachments(problems, *skin);
}

Skin& SkinData::None() {
    static Skin none;
    if (none.name.empty()) none.name = "Default";
    return none;
}

void SkinData::Load() {
    if (data) return;
    // Must be set before the Save below, which calls Load again: the check at the top then returns
    // instead of recursing.
    data = &LoadCatalogue<SkinData>("SkinData"_template);
    data->skins = LoadSkins();
    // The groups are static and apart from `data`, so they are emptied before being filled, or
    // skins could appear twice.
    skinsForUnit.clear();
    for (Skin* skin : data->skins) skinsForUnit[skin->unit].push_back(skin);
    if (Store::HasKey(KEY)) {
        ReadRecord();
    } else {
        Save();
    }
}

void SkinData::ReadRecord() {
    const Record record = Record::Load(KEY);
    currentSkinForEachUnit.clear();
    for (const auto& [kindName, value] : record["currentSkins"].Members()) {
        const auto kind = EnumFromName<UnitType>(kindName);
        // An entry is dropped if its kind is unknown or its value is no string. Whether the skin
        // still exists is not checked here; FindSkin settles that later.
        if (const auto skinName = value.String(); kind && skinName) currentSkinForEachUnit[*kind] = *skinName;
    }
    purchasedSkins.clear();
    for (const auto& [kindName, value] : record["purchasedSkins"].Members()) {
        if (const auto kind = EnumFromName<UnitType>(kindName)) purchasedSkins[*kind] = value.Strings();
    }
}

void SkinData::Save() {
    // Saving before anything was read would otherwise overwrite the stored record with empty maps.
    Load();
    const Record record = Record::Of(
        {{"currentSkins", ByKindName(currentSkinForEachUnit)}, {"purchasedSkins", ByKindName(purchasedSkins)}});
    Log::Debug("{}", record.Text());
    record.StoreAs(KEY);
    Store::Flush();
}

SkinData::SkinList* SkinData::GetSkins(UnitType type) {
    // Converts each dressed kind to its unit type until one matches. A type that no dressed kind
    // maps to gives null.
    const auto unit = std::ranges::find(DRESSED_KINDS, type, &Skin::GetTypeFromSkinnableUnit);
    return unit == DRESSED_KINDS.end() ? nullptr : GetSkins(*unit);
}

SkinData::SkinList* SkinData::GetSkins(SkinableUnit unit) {
    Load();
    const auto found = skinsForUnit.find(unit);
    // Points into the shared map, so a change made through it is seen by all callers.
    return found == skinsForUnit.end() ? nullptr : &found->second;
}

Skin& SkinData::FindSkin(const SkinList* list, std::string_view skinName) {
    if (!list) return None();
    const auto found = std::ranges::find_if(*list, [skinName](const Skin* skin) { return skin->name == skinName; });
    return found == list->end() ? None() : **found;
}

Skin& SkinData::GetCurrentSkin(UnitType type) {
    Load();
    const SkinList* list = GetSkins(type);
    if (!list) return None();
    if (const auto worn = currentSkinForEachUnit.find(type); worn != currentSkinForEachUnit.end()) {
        // A saved name that is no longer in the catalogue gives None, not the free skin below.
        return FindSkin(list, worn->second);
    }
    for (Skin* skin : *list) {
        if (skin->cost != 0) continue;
        // The first free skin becomes the saved choice, so this getter may write to the store.
        // Passing false keeps it out of the analytics, as the player chose nothing.
        SetSkin(type, skin->name, false);
        return *skin;
    }
    return None();
}

bool SkinData::SetSkin(UnitType type, const std::string& skinName, bool isUserAction) {
    // Bought and free skins can be worn; for others nothing changes and the caller gets false.
    if (!IsPurchased(type, skinName)) return false;
    currentSkinForEachUnit[type] = skinName;
    Log::Debug("Set skin for: {} as {}", EnumName(type), skinName);
    Save();
    if (isUserAction) BrindakAnalytics::ReportEvent("Equip Skin", {{"skin", skinName}}, GameEvent::NONE);
    return true;
}

bool SkinData::IsPurchased(UnitType type, const std::string& skinName) {
    Load();
    // Free skins belong to everyone and need no entry in `purchasedSkins`.
    if (FindSkin(GetSkins(type), skinName).cost == 0) return true;
    const auto owned = purchasedSkins.find(type);
    return owned != purchasedSkins.end() && std::ranges::count(owned->second, skinName) > 0;
}

bool SkinData::IsPurchased(const Skin* skin) {
    return skin && IsPurchased(Skin::GetTypeFromSkinnableUnit(skin->unit), skin->name);
}

bool SkinData::Purchase(UnitType type, const std::string& skinName, bool isFree) {
    // An owned skin counts as success, so a repeated call neither charges again nor adds a second
    // entry.
    if (IsPurchased(type, skinName)) return true;
    // The balance reads 0 until the shop's record is loaded, and the comparison below would then
    // refuse a player who has enough.
    ShopData::Load();
    const int cost = FindSkin(GetSkins(type), skinName).cost;
    // With 50 gems and a cost of 80 the gem shop opens and nothing is changed. A gift skips both
    // this test and the payment.
    if (!isFree && ShopData::gems < cost) {
        Shop::OfferGems();
        return false;
    }
    if (!isFree) ShopData::SpendGems(cost);
    purchasedSkins[type].push_back(skinName);
    if (cost > 0) BrindakAnalytics::ReportEvent("Purchase Skin", {{"skin", skinName}, {"cost", cost}}, GameEvent::NONE);
    ShopData::Save();
    Save();
    return true;
}

bool SkinData::Purchase(const Skin& skin, bool isFree) {
    return Purchase(Skin::GetTypeFromSkinnableUnit(skin.unit), skin.name, isFree);
}

std::optional<std::string> SkinData::GetAttachment(SkinableUnit unit, std::string_view skinName, std::string_view slot,
                                                   int level) {
    const SkinList* list = GetSkins(unit);
    if (!list) return std::nullopt;
    // Nothing is returned only when the kind has no skins or no slot has this name. A known slot
    // without attachments gives an empty string, and so does an unknown skin, through None.
    for (const auto& [slotName, attachments] : FindSkin(list, skinName).GetAllSlotMappings()) {
        if (slotName == slot) return Brindak::AttachmentAtLevel(attachments, level);
    }
    return std::nullopt;
}

}  // namespace game
