#pragma once

#include <map>
#include <optional>

#include "progress/shop/skin.h"

namespace engine {
class SkeletonData;
}

namespace game {

/// Which skins there are, which the player owns, and which each unit kind wears.
class SkinData : public Component {
public:
    using Skin = Brindak::Skin;
    using SkinList = std::vector<Ref<Skin>>;

    static inline Ref<SkinData> data;

    /// The skeleton that holds every attachment, for the skin screens.
    const SkeletonData* skeletonData = nullptr;
    SkinList skins;

    static void Describe(Schema<SkinData>& schema);
    void Check(Problems& problems) const override;

    /// Only the first call does anything.
    static void Load();
    static void Save();
    /// The skin of units that have none: no attachments, no perks.
    static Skin& None();

    /// The same list each time; none for a kind without skins.
    static SkinList* GetSkins(UnitType type);
    static SkinList* GetSkins(Skin::SkinableUnit unit);
    /// A kind that wears nothing yet is given its first free skin.
    static Skin& GetCurrentSkin(UnitType type);
    /// False when the skin is not owned.
    static bool SetSkin(UnitType type, const std::string& skinName, bool isUserAction);

    static bool IsPurchased(UnitType type, const std::string& skinName);
    static bool IsPurchased(const Skin* skin);
    /// With too few gems it opens the gem shop and returns false.
    static bool Purchase(UnitType type, const std::string& skinName, bool isFree);
    static bool Purchase(const Skin& skin, bool isFree);

    /// What the slot shows at an upgrade level: empty when the skin lists nothing for it, none for an unknown slot or
    /// a kind without skins.
    static std::optional<std::string> GetAttachment(Skin::SkinableUnit unit, std::string_view skinName,
                                                    std::string_view slot, int level);

private:
    static Skin& FindSkin(const SkinList* list, std::string_view skinName);
    static void ReadRecord();

    static inline std::map<Skin::SkinableUnit, SkinList> skinsForUnit;
    static inline std::map<UnitType, std::string> currentSkinForEachUnit;
    static inline std::map<UnitType, std::vector<std::string>> purchasedSkins;
};

}  // namespace game
