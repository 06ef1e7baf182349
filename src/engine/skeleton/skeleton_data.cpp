/*
 * Turns a skeleton's JSON description into the indexed form that its figures share. A request by
 * name merges the file over its ancestors, builds the data from the result, and keeps either the
 * data or the mistake for later requests. Names become indices during reading, so each section can
 * refer only to what was read before it. Attachments and partial animations are added on demand,
 * in mutable maps of an otherwise constant object. The content check loads the same data and
 * traces missing names back to the file that gave them.
 */
#include "engine/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/content/blueprint.h"
#include "engine/content/schema.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/animation_reader.h"

namespace engine {
namespace {

// Bounds the recursion of `ReadWithAncestors`, so that a cycle of "extends" ends in an error:
// depths 0 to 16 are read, and a file at depth 16 that still extends another fails.
constexpr int LONGEST_ANCESTRY = 16;
// What the merged description may hold at its top level. "extends" is absent, because the merge
// erases it from each file before the constructor sees the result.
constexpr std::string_view FIELDS[] = {"art",     "scale", "bones", "slots", "wear", "aliases",   "skins",
                                       "outfits", "rest",  "poses", "feet",  "rack", "animations"};

// A limb as content gives it, with its bones still by name; `ReadBone` resolves them and keeps
// only the sign of `bend`.
struct LimbFields {
    std::string upper, lower;
    float length = 0, bend = 1;

    static void Describe(Schema<LimbFields>& schema) {
        schema.Field("upper", &LimbFields::upper).Field("lower", &LimbFields::lower);
        schema.Field("length", &LimbFields::length).Field("bend", &LimbFields::bend);
    }
};

struct BoneFields {
    std::string parent, tether;
    Vec2 at{0};
    std::optional<LimbFields> limb;
    float length = 1;

    static void Describe(Schema<BoneFields>& schema) {
        schema.Field("parent", &BoneFields::parent).Field("at", &BoneFields::at).Field("limb", &BoneFields::limb);
        schema.Field("tether", &BoneFields::tether).Field("length", &BoneFields::length);
    }
};

// A slot given as a bare string fills only `bone`, and leaves the offset and the colour at these
// defaults.
struct SlotFields {
    std::string bone;
    Vec2 at{0};
    Color color;

    static void Describe(Schema<SlotFields>& schema) {
        schema.Field("bone", &SlotFields::bone).Field("at", &SlotFields::at).Field("color", &SlotFields::color);
    }
};

std::string FileOf(std::string_view name) {
    return fmt::format("skeletons/{}.json", name);
}

/// A skeleton's own file, read once: many skeletons extend the same few, and each is asked for its base again.
void ReadSkeletonFile(std::string_view name, const std::function<void(const Value&)>& read) {
    static std::map<std::string, Json, std::less<>> parsed;
    const std::string file = FileOf(name);
    auto found = parsed.find(file);
    // The file is parsed before anything is stored, so one that fails to parse leaves no entry
    // behind.
    if (found == parsed.end()) found = parsed.emplace(file, ParseContentFile(file)).first;
    const ReadContext context{file};
    // `read` may come back here for a parent and add entries. `found` stays valid through that,
    // since a std::map does not move its elements.
    read(Value(found->second, context));
}

/// The description in a file, laid over those that it extends.
Json ReadWithAncestors(std::string_view name, int depth = 0) {
    Json merged = Json::object();
    ReadSkeletonFile(name, [&](const Value& file) {
        if (const auto parent = file.Find("extends")) {
            if (depth == LONGEST_ANCESTRY) parent->Fail("the skeleton extends itself");
            // The ancestors go down first, the furthest at the bottom, so that this file's own
            // fields win over them.
            merged = ReadWithAncestors(parent->As<std::string>(), depth + 1);
        }
        // A copy, so the erasing below leaves the parsed file whole for the other skeletons that
        // extend it.
        Json own = file.Raw();
        own.erase("extends");
        own.erase("animations");
        // Records merge member by member, an array replaces the inherited one whole, and a null
        // removes the inherited member. A skin given as null is therefore gone from the result,
        // while one that sets only "palette" keeps the "wear" it inherits.
        merged.merge_patch(own);
        // Animations stay out of the merge patch: one with an inherited name replaces that one
        // entirely, and the nulls inside it survive, where the patch would have dropped them.
        if (const auto animations = file.Find("animations")) {
            animations->ForEachMember(
                [&](const std::string& key, const Value& animation) { merged["animations"][key] = animation.Raw(); });
        }
    });
    return merged;
}

// An absent field visits nothing, which is what makes the sections of a description optional.
void ForEachIn(const Value& record, std::string_view field,
               const std::function<void(const std::string&, const Value&)>& visit) {
    if (const auto members = record.Find(field)) members->ForEachMember(visit);
}

// A linear search in which the first entry wins, should a name occur twice.
template <class T>
std::optional<std::size_t> IndexByName(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

// The catch sits inside the loop, so a skeleton that cannot be read is noted and the next one is
// still checked. `CheckAliases` runs only on those that load.
void CheckEverySkeleton(Problems&) {
    for (const std::string& name : ListContent("skeletons")) {
        try {
            SkeletonData::Get(name).CheckAliases();
        } catch (const ContentError& error) {
            Problems::NoteMistake(error);
        }
    }
}

/// The name of the skeleton that this one extends, or else nothing; and the aliases and the skins' palettes that its
/// own file gives.
std::string BaseOf(std::string_view name, std::vector<std::string>* ownAliases = nullptr,
                   std::vector<std::string>* ownPalettes = nullptr) {
    std::string base;
    ReadSkeletonFile(name, [&](const Value& file) {
        if (const auto parent = file.Find("extends")) base = parent->As<std::string>();
        // The two lists go together: whoever passes `ownAliases` must pass `ownPalettes` too, as
        // only the first is tested.
        if (!ownAliases) return;
        ForEachIn(file, "aliases", [ownAliases](const std::string& alias, const Value& sprite) {
            // A null alias takes an inherited one away in the merge, so it leaves no sprite to
            // look for, nor an entry in `aliases`.
            if (!sprite.IsNull()) ownAliases->push_back(alias);
        });
        ForEachIn(file, "skins", [ownPalettes](const std::string& skin, const Value& fields) {
            if (fields.IsRecord() && fields.Find("palette")) ownPalettes->push_back(skin);
        });
    });
    return base;
}

/// The skeleton that this one extends, unless it has none or cannot be read.
const SkeletonData* Parent(const std::string& base) {
    if (base.empty()) return nullptr;
    try {
        return &SkeletonData::Get(base);
    } catch (const ContentError&) {
        return nullptr;
    }
}

/// Whether the mistake is the one of the skeleton that this one extends, met again in what this one inherits.
bool RepeatsBase(std::string_view name, const ContentError& mistake) {
    const std::string base = BaseOf(name);
    if (base.empty()) return false;
    try {
        SkeletonData::Get(base);
        return false;
    } catch (const ContentError& baseMistake) {
        Problem inBase = baseMistake.Record();
        // The inherited mistake was met while reading this skeleton and so names this one's file.
        // The base's record gets the same file name first, or two otherwise equal sentences would
        // differ.
        if (inBase.file == FileOf(base)) inBase.file = FileOf(name);
        return inBase.Sentence() == mistake.Record().Sentence();
    }
}

// Exists for its initialiser, which registers the check as the program starts.
[[maybe_unused]] const bool isCheckAdded = Problems::AddCheck(&CheckEverySkeleton);

}  // namespace

// A skeleton that cannot be read is read once: its mistake is kept, and thrown again at each use.
const SkeletonData& SkeletonData::Get(std::string_view name) {
    struct Failure {
        std::exception_ptr mistake;
        bool repeatsBase = false;
    };
    // Entries are not removed, and each skeleton has its own allocation, so a returned reference
    // stays valid while others load.
    static ByName<std::unique_ptr<SkeletonData>> loaded;
    static ByName<Failure> failed;
    if (const auto found = loaded.find(name); found != loaded.end()) return *found->second;

    auto failure = failed.find(name);
    if (failure == failed.end()) {
        const std::string file = FileOf(name);
        try {
            const Json description = ReadWithAncestors(name);
            const ReadContext context{.file = file};
            // During the check, a mistake that this file only inherits is looked for in the files that it extends.
            std::vector<std::string> bases;
            // Outside the check the loop starts from an empty name and collects nothing. During
            // it, if "a" extends "b" and "b" extends "c", reading "a" collects the files of "b"
            // and "c", nearest first.
            for (std::string base = Problems::IsChecking() ? BaseOf(name) : "";
                 !base.empty() && bases.size() < LONGEST_ANCESTRY; base = BaseOf(base)) {
                bases.push_back(FileOf(base));
            }
            // A named local, so that it lasts while the constructor below reads the description.
            const Problems::ReadingExtension reading(file, std::move(bases));
            auto data = std::make_unique<SkeletonData>(Value(description, context));
            // Filled in after construction, because the constructor sees only the merged
            // description, in which own and inherited entries look alike.
            data->file = file;
            data->base = BaseOf(name, &data->ownAliases, &data->ownPalettes);
            return *loaded.emplace(name, std::move(data)).first->second;
        } catch (const ContentError& mistake) {
            // Only a `ContentError` is kept. Any other exception passes through, and the next
            // request reads the skeleton again.
            failure = failed.emplace(name, Failure{std::current_exception(), RepeatsBase(name, mistake)}).first;
        }
    }
    // Reached only with a failure, new or kept, so this block always ends in a throw.
    try {
        std::rethrow_exception(failure->second.mistake);
    } catch (const ContentError& mistake) {
        if (failure->second.repeatsBase) Problems::Repeated(mistake);
        throw;
    }
}

// The order of the steps matters. Slots name bones, skins are sized by the slots, and an
// attachment takes one sprite for each skin, so the skins must be listed before the first lookup.
// The rack appends slots and must come before `rest` is sized. Animations come last, since
// `ReadAnimation` is given this object to read against. An unknown field fails at once, so a
// misspelt section is not silently ignored.
SkeletonData::SkeletonData(const Value& description) {
    description.ForEachMember([](const std::string& field, const Value& value) {
        if (std::ranges::find(FIELDS, field) == std::end(FIELDS)) value.Fail("a skeleton has no such field");
    });
    // The slash is added here so that a path can be appended directly; without "art" the prefix
    // stays empty.
    if (const auto folder = description.Find("art")) artFolder = folder->As<std::string>() + '/';
    if (const auto size = description.Find("scale")) scale = size->As<float>();
    ForEachIn(description, "aliases", [this](auto& name, auto& sprite) { Read(sprite, aliases[name]); });
    ForEachIn(description, "bones", [this](auto& name, auto& bone) { ReadBone(name, bone); });
    ForEachIn(description, "slots", [this](auto& name, auto& slot) { ReadSlot(name, slot); });
    ReadSkins(description);
    ForEachIn(description, "outfits", [this](auto& name, auto& outfit) { ReadOutfit(name, outfit); });
    if (const auto rack = description.Find("rack")) ReadRack(*rack);

    // Every bone and slot gets a default pose first, so "rest" needs to list only the bones that
    // differ.
    rest = {std::vector<BonePose>(bones.size()), std::vector<SlotPose>(slots.size())};
    ForEachIn(description, "rest",
              [this](auto& bone, auto& pose) { rest.bones[RequireBone(bone, pose)] = ReadBonePose(pose); });
    ForEachIn(description, "animations",
              [&](auto& name, auto&) { animations[name] = ReadAnimation(*this, description, name); });
}

// The bone joins the list only once its own references are resolved. It can therefore name only
// bones declared above it, which keeps parents first and rules out cycles.
void SkeletonData::ReadBone(const std::string& name, const Value& description) {
    const auto fields = description.As<BoneFields>();
    BoneData bone;
    bone.name = name;
    bone.joint = fields.at;
    if (!fields.parent.empty()) bone.parent = RequireBone(fields.parent, description);
    if (const auto& limb = fields.limb) {
        bone.limb = {RequireBone(limb->upper, description), RequireBone(limb->lower, description), limb->length,
                     Sign(limb->bend)};
        const BoneData& lower = bones[bone.limb->lower];
        // The upper bone needs a parent, and the lower one must be its direct child at some
        // distance from it. A lower joint at (0, -0.5) passes; one at (0, 0) would leave the upper
        // part without length and fails.
        if (!bones[bone.limb->upper].parent || lower.parent != bone.limb->upper || lower.joint == Vec2(0) ||
            limb->length <= 0) {
            description.Fail("a limb is a bone and its child, each of some length, below a third");
        }
    }
    if (!fields.tether.empty()) {
        // A tether without a length gets the default of 1, so this rejects only a length given as
        // zero or less.
        if (fields.length <= 0) description.Fail("a tether needs a length");
        bone.tether = {RequireBone(fields.tether, description), fields.length};
    }
    bones.push_back(std::move(bone));
}

void SkeletonData::ReadSlot(const std::string& name, const Value& description) {
    SlotFields fields;
    if (description.IsString()) {
        Read(description, fields.bone);
    } else {
        Read(description, fields);
    }
    slots.push_back({name, RequireBone(fields.bone, description), fields.at, fields.color});
}

// Works in two passes: names and palettes first, then what each skin wears. The shared "wear" goes
// on before the skin's own, so if both dress the slot "hat", the skin's own choice stays.
void SkeletonData::ReadSkins(const Value& description) {
    // Every palette must be known before the first attachment is looked up.
    ForEachIn(description, "skins", [this](const std::string& name, const Value& skin) {
        const auto palette = skin.Find("palette");
        skins.push_back({name, palette ? palette->As<std::string>() : "", {}});
    });
    // At least one skin must exist: `InitialSkin` takes the front of this list, and an attachment
    // has as many sprites as there are skins.
    if (skins.empty()) skins.push_back({"default", "", {}});

    for (SkinDefinition& skin : skins) {
        // A slot that neither "wear" mentions keeps a null and starts bare.
        skin.wear.resize(slots.size());
        const auto putOn = [&](const std::string& slot, const Value& attachment) {
            skin.wear[RequireSlot(slot, attachment)] = RequireAttachment(attachment);
        };
        ForEachIn(description, "wear", putOn);
        ForEachIn(description, "skins", [&](const std::string& name, const Value& own) {
            if (name == skin.name) ForEachIn(own, "wear", putOn);
        });
    }
}

void SkeletonData::ReadOutfit(const std::string& attachment, const Value& outfit) {
    // The lookup also creates the attachment's entry, which `at` relies on below.
    if (!FindAttachment(attachment)) outfit.FailMissing("attachment", attachment);
    outfit.ForEachMember([&](const std::string& slot, const Value& companion) {
        // `RequireAttachment` may add entries to the same map while this one is in use, which a
        // std::map allows without moving it.
        attachments.at(attachment).outfit.emplace_back(RequireSlot(slot, companion), RequireAttachment(companion));
    });
}

// Gives each level of each item a slot of its own, on the item's bone. With the sheet "a", the
// item "cup" and pictures "a/cup0" and "a/cup1", it adds two slots with those names, at offsets of
// zero and one `step`.
void SkeletonData::ReadRack(const Value& rack) {
    const auto sheets = rack.At("sheets").As<std::vector<std::string>>();
    rack.At("rows").ForEachMember([&](const std::string& item, const Value& row) {
        const std::size_t bone = RequireBone(row.At("bone").As<std::string>(), row);
        const Vec2 step = row.At("step").As<Vec2>();
        for (const std::string& sheet : sheets) {
            const auto atLevel = [&](int level) { return FindAttachment(fmt::format("{}/{}{}", sheet, item, level)); };
            // Level 0 must exist in each sheet. Above it the first missing level ends the row, so
            // a "cup3" without a "cup2" is not picked up.
            if (!atLevel(0)) row.Fail(fmt::format("the sheet \"{}\" lacks this item", sheet));
            for (int level = 0; const Attachment* attachment = atLevel(level); ++level) {
                slots.push_back({attachment->name, bone, step * static_cast<float>(level), WHITE});
                // `wear` runs parallel to `slots`, so each new slot needs an entry in every skin.
                for (SkinDefinition& skin : skins) skin.wear.push_back(attachment);
            }
        }
    });
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

// In the order of their names, as the map keeps them.
std::vector<const Animation*> SkeletonData::Animations() const {
    std::vector<const Animation*> all;
    for (const auto& [name, animation] : animations) all.push_back(&animation);
    return all;
}

// Builds an attachment when it is first asked for and returns the same one afterwards. A name
// without a sprite is not remembered, so it is looked up anew each time.
const Attachment* SkeletonData::FindAttachment(std::string_view name) const {
    if (const auto found = attachments.find(name); found != attachments.end()) return &found->second;

    const std::string path = artFolder + PathOf(name);
    const Sprite* plain = Sprite::Find(path);
    if (!plain) return nullptr;

    // The key is the name asked for, not the path, so an alias and the picture it stands for
    // become two attachments.
    Attachment& attachment = attachments[std::string(name)];
    attachment.name = name;
    for (const SkinDefinition& skin : skins) {
        // With the folder "units/", the attachment "arm" and the palette "red", this looks for
        // "units/arm@red" and falls back to "units/arm". The entries follow the order of `skins`,
        // so a skin's index picks its sprite.
        const Sprite* recoloured = skin.palette.empty() ? nullptr : Sprite::Find(path + '@' + skin.palette);
        attachment.sprites.push_back(recoloured ? recoloured : plain);
    }
    return &attachment;
}

std::optional<std::size_t> SkeletonData::SlotIndex(std::string_view slot) const {
    return IndexByName(slots, slot);
}

std::optional<std::size_t> SkeletonData::BoneIndex(std::string_view bone) const {
    return IndexByName(bones, bone);
}

std::optional<std::size_t> SkeletonData::SkinIndex(std::string_view skin) const {
    return IndexByName(skins, skin);
}

float SkeletonData::EventTime(const Animation& animation, std::string_view event) const {
    for (const auto& [time, candidate] : animation.events) {
        if (candidate.name == event) return time;
    }
    return -1;
}

// The copy is made once for each source, part and name. The source's address is part of the key,
// so the source must stay where it is. Only the duration and the matching bone timelines are taken
// over; events, for one, are left out. The match is on any part of the name: "arm" also takes in
// "forearm".
const Animation& SkeletonData::WithOnlyBones(const Animation& source, std::string_view part,
                                             std::string_view name) const {
    const auto [entry, isNew] = partialAnimations.try_emplace({&source, fmt::format("{}/{}", part, name)});
    Animation& partial = entry->second;
    if (isNew) {
        partial.name = name;
        partial.duration = source.duration;
        for (const auto& timeline : source.bones) {
            if (bones[timeline.target].name.find(part) != std::string::npos) partial.bones.push_back(timeline);
        }
    }
    return partial;
}

// While bones are being read, this finds only those declared so far.
std::size_t SkeletonData::RequireBone(const std::string& name, const Value& where) const {
    const auto index = BoneIndex(name);
    if (!index) where.Fail(fmt::format("no bone \"{}\" has been declared", name));
    return *index;
}

std::size_t SkeletonData::RequireSlot(const std::string& name, const Value& where) const {
    const auto index = SlotIndex(name);
    if (!index) where.Fail(Problem{.kind = ProblemKind::MISSING_NAME, .noun = "slot", .name = name, .isLocal = true});
    return *index;
}

const Attachment* SkeletonData::RequireAttachment(const Value& name) const {
    // Null is a valid answer here and means a bare slot, whereas a name that is not found fails.
    if (name.IsNull()) return nullptr;
    const Attachment* attachment = FindAttachment(name.As<std::string>());
    if (!attachment) name.FailMissing("attachment", name.As<std::string>());
    return attachment;
}

void SkeletonData::RequireInherited(std::string_view noun, std::string_view name,
                                    const std::function<bool(const SkeletonData&)>& has) const {
    // Asked of this skeleton, so the same name missing from another is a mistake of that one.
    NoteInherited(Problem{.kind = ProblemKind::MISSING_NAME,
                          .noun = std::string(noun),
                          .name = std::string(name),
                          .isLocal = true,
                          .isAskedFor = true},
                  [&has](const SkeletonData& data) { return !has(data); });
}

void SkeletonData::NoteInherited(std::string_view problem,
                                 const std::function<bool(const SkeletonData&)>& breaks) const {
    NoteInherited(Problem{.detail = std::string(problem)}, breaks);
}

// Climbs for as long as the next ancestor breaks the rule too. If "a" extends "b" and "b" extends
// "c", and only "c" satisfies it, the problem goes to the file of "b", whether the question was
// asked of "a" or "b". A parent that cannot be read ends the climb.
void SkeletonData::NoteInherited(Problem problem, const std::function<bool(const SkeletonData&)>& breaks) const {
    if (!breaks(*this)) return;
    const SkeletonData* broken = this;
    for (const SkeletonData* parent = Parent(base); parent && breaks(*parent); parent = Parent(parent->base)) {
        broken = parent;
    }
    problem.file = broken->file;
    Problems::NoteMistake(ContentError(std::move(problem)));
}

// An alias is looked up only when something wears it, and the code may be the only one to. Each is checked in the
// skeleton whose file gives it.
void SkeletonData::CheckAliases() const {
    for (const std::string& alias : ownAliases) {
        if (FindAttachment(alias)) continue;
        Problems::NoteMistake(ContentError(Problem{.kind = ProblemKind::MISSING_NAME,
                                                   .file = file,
                                                   .field = "aliases." + alias,
                                                   .noun = "sprite",
                                                   .name = artFolder + aliases.at(alias)}));
    }
    // A palette that nothing was baked in leaves the skin in the plain colours, silently.
    for (const std::string& name : ownPalettes) {
        // The index exists, because the names come from this skeleton's own file, which is merged
        // last and so keeps its skins.
        const SkinDefinition& skin = skins[*SkinIndex(name)];
        if (skin.palette.empty()) continue;
        const auto isRecoloured = [&](const Attachment* worn) {
            return worn && Sprite::Find(artFolder + PathOf(worn->name) + '@' + skin.palette);
        };
        // One recoloured part is enough: a skin of ten parts with a single one baked in its
        // palette passes. Bare slots do not count.
        if (std::ranges::none_of(skin.wear, isRecoloured)) {
            Problems::NoteMistake(ContentError(fmt::format(
                "{}: skins.{}.palette: no part that the skin wears is baked in \"{}\"", file, name, skin.palette)));
        }
    }
}

// Follows a single step: what an alias gives is taken as the path, even if it is itself the name
// of an alias.
std::string SkeletonData::PathOf(std::string_view attachment) const {
    const auto alias = aliases.find(attachment);
    return alias == aliases.end() ? std::string(attachment) : alias->second;
}

}  // namespace engine
