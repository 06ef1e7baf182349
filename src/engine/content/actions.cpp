/*
 * Turns actions written in content into calls bound to scene objects, and runs them in order
 * together with listeners added from code. Read passes each action to ReadOne, which splits it
 * into call, target and argument and has the matching function bind it. Names and arguments are
 * resolved at that point, so running an entry only tests its target and makes the call. The labels
 * keep a readable form of each action beside its call.
 */
#include "engine/content/actions.h"

#include <nlohmann/json.hpp>

#include "engine/content/builder.h"
#include "engine/content/schema.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The target is kept beside the call so that a run can test it first.
struct Binding {
    Referable* target;
    std::function<void()> call;
};

Component* ComponentOfType(const Object& object, const TypeInfo& type) {
    for (const auto& component : object.Components()) {
        // The conversion doubles as the type test, giving null for a component of another type.
        // The first match in the object's order wins.
        if (type.fromComponent(component.get())) return component.get();
    }
    return nullptr;
}

// A named target is the only place searched. Without one, the action's owner and its parents come
// first, nearest first, and then objects nearby.
Component& FindTarget(const Value& action, const TypeInfo& type, const std::optional<Value>& target) {
    if (target) {
        Component* component = ComponentOfType(target->NamedObject(), type);
        if (!component) target->Fail("that object has no " + type.name);
        return *component;
    }
    for (const Object* above = action.Context().owner; above; above = above->Parent()) {
        if (Component* component = ComponentOfType(*above, type)) return *component;
    }
    const Object* holder = FindNearby(action.Context(), [&type](const Object& o) { return ComponentOfType(o, type); });
    if (holder) return *ComponentOfType(*holder, type);
    throw UnknownNameError(action.Mistake(Problem{.kind = ProblemKind::MISSING_NAME,
                                                  .noun = type.name,
                                                  .detail = "no object nearby has a " + type.name,
                                                  .isLocal = true}));
}

Binding BindOperation(const Value& action, const std::string& name, const std::optional<Value>& target,
                      const std::optional<Value>& argument) {
    // "AudioSource.Play" splits into the type AudioSource and the operation Play. A name without a
    // dot could still match a type, so the test below rejects it separately.
    const std::size_t dot = name.rfind('.');
    const TypeInfo* type = TypeInfo::Find(name.substr(0, dot));
    if (!type || dot == name.npos) action.Fail("\"" + name + "\" names no component type");

    Component* found = nullptr;
    try {
        found = &FindTarget(action, *type, target);
    } catch (const UnknownNameError&) {
        // The argument is read all the same, so that its own mistakes are noted where the target is only elsewhere.
        for (const TypeInfo* owner = type; owner && Problems::IsChecking(); owner = owner->base) {
            const auto operation = owner->operations.find(name.substr(dot + 1));
            if (operation == owner->operations.end()) continue;
            try {
                // Called with no receiver, just to read the argument; the call that it returns is
                // dropped.
                operation->second(argument ? &*argument : nullptr, nullptr);
            } catch (const ContentError& mistake) {
                Problems::NoteMistake(mistake);
            }
            break;
        }
        // The failed search is still reported to the caller, whatever the argument showed.
        throw;
    }
    Component& component = *found;
    // An untyped pointer is right only for the type it was converted to, so it has to move up the
    // bases in step with the type.
    void* receiver = type->fromComponent(&component);
    for (; type; type = type->base) {
        // The search starts at the most derived type, so its operation hides one of the same name
        // in a base.
        if (const auto found = type->operations.find(name.substr(dot + 1)); found != type->operations.end()) {
            // The argument is read now, while the action's place in the content is known, and not
            // at each run.
            TypeInfo::Call call = found->second(argument ? &*argument : nullptr, receiver);
            return {&component, [call = std::move(call), receiver] { call(receiver); }};
        }
        if (type->base) receiver = type->toBase(receiver);
    }
    action.FailMissing("operation", name);
}

Binding BindSetActive(const Value& action) {
    // The argument first, so that its mistake is noted where the target is only elsewhere.
    const bool active = action.At("argument").As<bool>();
    Object& object = action.At("target").NamedObject();
    return {&object, [&object, active] { object.SetActive(active); }};
}

}  // namespace

void Actions::Read(const Value& value) {
    // Listeners added from code are dropped here as well.
    entries.clear();
    ReadOne(value);
}

void Actions::ReadOne(const Value& value) {
    if (value.IsNull()) return;
    if (value.IsList()) {
        // During the content check, a mistake in one action does not hide those in the next.
        for (std::size_t i = 0; i < value.Size(); ++i) {
            try {
                // Recursion flattens nested lists: [a, [b, c]] adds a, b and c in that order.
                ReadOne(value[i]);
            } catch (const ContentError& mistake) {
                if (!Problems::NoteMistake(mistake)) throw;
            }
        }
        return;
    }
    std::optional<Value> target, argument;
    if (!value.IsString()) {
        value.ForEachMember([&](const std::string& key, const Value& member) {
            if (key != "call" && key != "target" && key != "argument") member.Fail("an action has no such field");
            // A null target or argument counts as left out.
            if (key != "call" && !member.IsNull()) (key == "target" ? target : argument) = member;
        });
    }
    // A bare string is short for an action with only a call.
    Label label{(value.IsString() ? value : value.At("call")).As<std::string>()};
    // A string argument is shown without quotes, and any other as its JSON text.
    if (argument) label.argument = argument->IsString() ? argument->As<std::string>() : argument->Raw().dump();

    Binding binding = label.operation == "Object.SetActive" ? BindSetActive(value)
                                                            : BindOperation(value, label.operation, target, argument);
    entries.push_back({std::move(label), binding.target, std::move(binding.call), true});
}

void Actions::Add(Referable* owner, std::function<void()> listener, std::string operation, std::string argument) {
    entries.push_back({{std::move(operation), std::move(argument)}, owner, std::move(listener), false});
}

void Actions::Replace(Referable* owner, std::function<void()> listener, std::string operation, std::string argument) {
    // Entries from content stay, so after two calls of Replace only the second listener remains
    // beside them.
    std::erase_if(entries, [](const Entry& entry) { return !entry.isFromContent; });
    Add(owner, std::move(listener), std::move(operation), std::move(argument));
}

void Actions::operator()() const {
    // A copy, because an action may change the list.
    for (const Entry& entry : std::vector<Entry>(entries)) {
        // Caught for each entry, so that one failing action does not keep the later ones from
        // running.
        try {
            if (entry.target) entry.call();
        } catch (const std::exception& error) {
            Log::Error("The action {} failed: {}", entry.label.operation, error.what());
        }
    }
}

std::vector<Actions::Label> Actions::Labels() const {
    std::vector<Label> labels;
    for (const Entry& entry : entries) {
        // Listeners added without an operation name run like the others but are not listed.
        if (entry.target && !entry.label.operation.empty()) labels.push_back(entry.label);
    }
    return labels;
}

}  // namespace engine
