#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/skeleton/animation.h"

namespace engine {

struct Problem;

class Value;
struct Sprite;

/// A picture that a slot can wear.
struct Attachment {
    std::string name;
    /// One for each skin of the skeleton.
    std::vector<const Sprite*> sprites;
    /// What other slots show while this is worn.
    std::vector<std::pair<std::size_t, const Attachment*>> outfit;
};

struct BoneData {
    /// Makes the bone a hand or a foot, which two other bones bend to reach.
    struct Limb {
        std::size_t upper = 0, lower = 0;
        float lowerLength = 0;
        /// +1 or -1: the side on which the knee or elbow lies.
        float bend = 1;
    };
    /// Makes the bone a string, which turns and stretches to reach another bone.
    struct Tether {
        std::size_t target = 0;
        float length = 1;
    };

    std::string name;
    std::optional<std::size_t> parent;
    Vec2 joint{0};
    std::optional<Limb> limb;
    std::optional<Tether> tether;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    Vec2 offset{0};
    Color color;
};

struct SkinDefinition {
    std::string name;
    std::string palette;
    /// What each slot wears in the setup pose.
    std::vector<const Attachment*> wear;
};

/// What content/skeletons/<name>.json describes; shared by every skeleton made from it.
class SkeletonData {
public:
    /// Throws `ContentError`.
    static const SkeletonData& Get(std::string_view name);
    /// Reads a description that extends no other.
    explicit SkeletonData(const Value& description);
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    float scale = 1;
    /// Parents first.
    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    std::vector<SkinDefinition> skins;
    Pose rest;

    const Animation* FindAnimation(std::string_view name) const;
    std::vector<const Animation*> Animations() const;
    const Attachment* FindAttachment(std::string_view name) const;
    std::optional<std::size_t> SlotIndex(std::string_view slot) const;
    std::optional<std::size_t> BoneIndex(std::string_view bone) const;
    std::optional<std::size_t> SkinIndex(std::string_view skin) const;
    bool HasSlot(std::string_view slot) const { return SlotIndex(slot).has_value(); }
    bool HasBone(std::string_view bone) const { return BoneIndex(bone).has_value(); }
    bool HasSkin(std::string_view skin) const { return SkinIndex(skin).has_value(); }
    bool HasAttachment(std::string_view slot, std::string_view attachment) const {
        return HasSlot(slot) && FindAttachment(attachment);
    }
    /// Whether the name is an attachment, or an alias of one; the check of the skeleton looks up the alias's sprite.
    bool NamesAttachment(std::string_view name) const { return aliases.contains(name) || FindAttachment(name); }
    /// The time of the first event of that name; negative when the animation has none.
    float EventTime(const Animation& animation, std::string_view event) const;
    /// An animation called `name` that holds only the motion of the bones whose name contains `part`.
    const Animation& WithOnlyBones(const Animation& source, std::string_view part, std::string_view name) const;

    /// For reading content: what `name` stands for, or else a failure at `where`.
    std::size_t RequireBone(const std::string& name, const Value& where) const;
    std::size_t RequireSlot(const std::string& name, const Value& where) const;
    /// A null names no attachment.
    const Attachment* RequireAttachment(const Value& name) const;

    /// The file that describes it.
    const std::string& File() const { return file; }
    /// For the content check, of a name that the code asks of every figure that extends another, such as the
    /// attachment "Starwdropshadow": unless `has` holds, notes "there is no attachment "...", which the game asks for"
    /// once, in the file of the furthest skeleton that this one extends and that lacks it too. Outside the check it
    /// does nothing.
    void RequireInherited(std::string_view noun, std::string_view name,
                          const std::function<bool(const SkeletonData&)>& has) const;
    /// For the content check: notes "<file>: <problem>" once, in the file of the furthest skeleton, from this one up
    /// through those that it extends, of which `breaks` holds. Outside the check it does nothing.
    void NoteInherited(std::string_view problem, const std::function<bool(const SkeletonData&)>& breaks) const;
    /// The same for a record, which gets the file.
    void NoteInherited(Problem problem, const std::function<bool(const SkeletonData&)>& breaks) const;
    /// For the content check: notes each alias that the skeleton's own file gives and whose sprite is missing, and
    /// each palette that it gives and that none of the skin's parts was baked in.
    void CheckAliases() const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void ReadBone(const std::string& name, const Value& description);
    void ReadSlot(const std::string& name, const Value& description);
    void ReadSkins(const Value& description);
    void ReadOutfit(const std::string& attachment, const Value& outfit);
    void ReadRack(const Value& rack);
    /// The sprite's path below the art folder.
    std::string PathOf(std::string_view attachment) const;

    /// The file, and the name of the skeleton that it extends, if any.
    std::string file, base;
    /// Those that the file itself gives, and the skins whose palette it gives.
    std::vector<std::string> ownAliases, ownPalettes;
    std::string artFolder;
    ByName<std::string> aliases;
    ByName<Animation> animations;
    /// Both fill as they are asked for.
    mutable ByName<Attachment> attachments;
    mutable std::map<std::pair<const Animation*, std::string>, Animation> partialAnimations;
};

}  // namespace engine
