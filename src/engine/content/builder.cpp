/*
 * Turns blueprints into trees of dormant objects in two passes: MakeTree creates the objects and
 * their components, then ReadFields fills those components from JSON. Scenes, texts and copies go
 * through Build, while FindTemplate makes a template once, keeps it in a shared map and hands out
 * the same object on later requests. FindNearby serves the second pass by widening a search from
 * the object being read. Instantiate builds a fresh copy from the original's blueprint and hands
 * it to the World.
 */
#include "engine/content/builder.h"

#include "engine/content/blueprint.h"
#include "engine/content/problems.h"
#include "engine/content/templates.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Matcher = std::function<bool(const Object&)>;

// Allocated and never freed, so no template is destroyed when the program exits.
std::map<std::string, std::unique_ptr<Object>, std::less<>>& DormantTemplates() {
    static auto& templates = *new std::map<std::string, std::unique_ptr<Object>, std::less<>>;
    return templates;
}

Object* FindBreadthFirst(std::vector<Object*> queue, const Object* skipped, const Matcher& matches) {
    // By index, because the insert below may reallocate the queue and would invalidate iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* object = queue[i];
        // Skipping comes before the children are queued, so the whole subtree of the skipped
        // object is left out.
        if (object == skipped) continue;
        if (matches(*object)) return object;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

Object* FindOutwards(Object* scope, const Object* searched, const Matcher& matches) {
    // Each round skips the subtree that the last one covered. From a Hand in an Arm in a Body: all
    // of Hand, then Arm without Hand, then Body without Arm.
    for (; scope; searched = std::exchange(scope, scope->Parent())) {
        if (Object* found = FindBreadthFirst({scope}, searched, matches)) return found;
    }
    return nullptr;
}

}  // namespace

// A copy under construction has no surroundings yet, so after its own tree the search goes on
// around the original, and last through the scene's roots. The original itself is left out, or the
// copy could be given parts of the object it was copied from.
Object* FindNearby(const ReadContext& context, const Matcher& matches) {
    if (Object* found = FindOutwards(context.owner, nullptr, matches)) return found;
    if (!context.original) return nullptr;
    if (Object* found = FindOutwards(context.original->Parent(), context.original, matches)) return found;
    return FindBreadthFirst(Scene::Roots(), context.original, matches);
}

std::unique_ptr<Object> Builder::MakeTree(const Blueprint& blueprint, Object* parent) {
    std::unique_ptr<Object> object(new Object);
    // Only the address is kept, and copying and TypeName use it later, so the blueprint must
    // outlive the object.
    object->blueprint = &blueprint;
    object->parent = parent;
    object->isTemplate = !parent;
    object->name = blueprint.name;
    object->tag = blueprint.tag;
    object->isActiveSelf = blueprint.isActive;
    object->rect = blueprint.rect;
    object->localPosition = blueprint.position;
    object->localRotation = blueprint.rotation;
    object->localScale = blueprint.scale;
    // Attached in the blueprint's order: ReadFields and TypeName pair components with their parts
    // by index.
    for (const Blueprint::Part& part : blueprint.components) object->Attach(part.type->create());
    for (const Blueprint& child : blueprint.children)
        object->children.push_back(MakeTree(child, object.get()).release());
    return object;
}

// A second pass, because a field may name any object of the tree.
void Builder::ReadFields(Object& object, const Object* original, bool isPart) {
    const Problems::ReadingPart reading(isPart);
    const Blueprint& blueprint = *object.blueprint;
    const ReadContext context{blueprint.file, &object, original};
    for (std::size_t i = 0; i < blueprint.components.size(); ++i) {
        const Blueprint::Part& part = blueprint.components[i];
        Component& component = *object.components[i];
        void* target = part.type->fromComponent(&component);
        // The count before and after shows whether this component had a mistake noted, since a
        // noted one is not thrown on.
        const std::size_t mistakes = Problems::MistakesNoted();
        Value(part.fields, context, part.origins.is_null() ? nullptr : &part.origins)
            .ForEachMember([&](const std::string& key, const Value& value) {
                try {
                    if (key == "enabled") {
                        Read(value, component.isEnabled);
                    } else {
                        part.type->ReadField(target, key, value);
                    }
                } catch (const ContentError& mistake) {
                    // During a check the mistake is recorded and the other fields are still read;
                    // otherwise the first one ends the build.
                    if (!Problems::NoteMistake(mistake)) throw;
                }
            });
        if (Problems::MistakesNoted() != mistakes) Problems::LeaveOutRulesOf(component);
    }
    // The original stays that of the root, so a child's search also skips the whole copied tree.
    for (Object* child : object.children) ReadFields(*child, original, isPart);
}

std::unique_ptr<Object> Builder::Build(const Blueprint& blueprint, const Object* original) {
    std::unique_ptr<Object> object = MakeTree(blueprint, nullptr);
    ReadFields(*object, original, false);
    return object;
}

std::unique_ptr<Object> Builder::BuildScene(std::string_view name) {
    return Build(Blueprint::OfScene(name), nullptr);
}

std::unique_ptr<Object> Builder::BuildFromText(std::string_view json) {
    return Build(Blueprint::OfText(json), nullptr);
}

// Field values come from the blueprint again, not from the original's present state; only
// isActiveSelf is carried over. The name starts from the blueprint too, so a copy of
// "Miner(Clone)" is again "Miner(Clone)".
std::unique_ptr<Object> Builder::BuildCopy(const Object& original) {
    if (!original.blueprint) throw ContentError(original.Path() + " was not made by content, so it cannot be copied");
    std::unique_ptr<Object> copy = Build(*original.blueprint, original.isTemplate ? nullptr : &original);
    copy->name += "(Clone)";
    copy->isActiveSelf = original.isActiveSelf;
    return copy;
}

Object* Builder::FindTemplate(std::string_view path) {
    auto& templates = DormantTemplates();
    if (const auto found = templates.find(path); found != templates.end()) return found->second.get();
    if (!Blueprint::TemplateExists(path)) return nullptr;

    // Filed before its fields are read, because templates may name one another.
    const auto entry = templates.emplace(path, MakeTree(Blueprint::OfTemplate(path), nullptr)).first;
    try {
        // A request for the same path during this call gets the filed object, with its fields
        // perhaps only partly read, which ends the recursion.
        ReadFields(*entry->second, nullptr, Blueprint::IsExtended(path));
    } catch (...) {
        // A template that failed must not stay filed, or the next request would get it half read
        // instead of the error.
        templates.erase(entry);
        throw;
    }
    return entry->second.get();
}

// Finds the component's index by its address and reads the type at that index in the blueprint; an
// object without a blueprint gets the general words.
std::string Builder::TypeName(const Component& component) {
    const Object& object = component.GetObject();
    for (std::size_t i = 0; object.blueprint && i < object.blueprint->components.size(); ++i) {
        if (object.components[i].get() == &component) return object.blueprint->components[i].type->name;
    }
    return "A component";
}

std::span<const std::string> Builder::TemplatesExtended(const Object& object) {
    if (!object.blueprint) return {};
    return object.blueprint->extends;
}

Object* Templates::Find(std::string_view path) {
    return Builder::FindTemplate(path);
}

Object& Templates::Get(std::string_view path) {
    Object* found = Find(path);
    if (!found) {
        // The same noun as NeededName::CheckAll reports, so Problems can join both into one line
        // for the name.
        throw ContentError(
            Problem{.kind = ProblemKind::MISSING_NAME, .noun = TEMPLATE.noun, .name = std::string(path)});
    }
    return *found;
}

std::vector<Object*> Templates::InFolder(std::string_view folder) {
    static std::map<std::string, std::vector<std::string>, std::less<>> listed;
    auto names = listed.find(folder);
    // Each folder is listed once for the life of the program, so files added later are not seen.
    if (names == listed.end()) names = listed.emplace(folder, ListContent("templates/" + std::string(folder))).first;
    std::vector<Object*> found;
    for (const std::string& name : names->second) {
        if (!Blueprint::IsBase(name)) found.push_back(&Get(std::string(folder) + "/" + name));
    }
    return found;
}

Object& Instantiate(const Object& original, Object* parent) {
    return World::Adopt(Builder::BuildCopy(original), parent);
}

Object& Instantiate(std::string_view templatePath, Object* parent) {
    return Instantiate(Templates::Get(templatePath), parent);
}

}  // namespace engine
