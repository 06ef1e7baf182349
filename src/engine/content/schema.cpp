#include "engine/content/schema.h"

namespace engine {
namespace {

// Types are described on first use, not while statics are still being initialised.
std::map<std::string, TypeInfo& (*)(), std::less<>>& Registry() {
    static std::map<std::string, TypeInfo& (*)(), std::less<>> registry;
    return registry;
}

}  // namespace

void TypeInfo::ReadFields(void* target, const Value& record) const {
    record.ForEachMember([&](const std::string& key, const Value& value) {
        try {
            ReadField(target, key, value);
        } catch (const ContentError& mistake) {
            if (!Problems::NoteMistake(mistake)) throw;
        }
    });
}

void TypeInfo::ReadField(void* target, std::string_view key, const Value& value) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        if (const auto field = type->fields.find(key); field != type->fields.end()) {
            field->second(target, value);
            return;
        }
        if (type->base) target = type->toBase(target);
    }
    // Known by its key, so that one misspelt key is one mistake whichever type, or kind of it, meets it.
    value.Fail(Problem{.kind = ProblemKind::MISREAD,
                       .noun = "field",
                       .name = std::string(key),
                       .detail = (name.empty() ? "this record" : name) + " has no such field"});
}

bool TypeInfo::IsKindOf(const TypeInfo& other) const {
    return this == &other || (base && base->IsKindOf(other));
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) return nullptr;
    TypeInfo& info = found->second();
    if (info.name.empty()) info.name = name;
    return &info;
}

bool TypeInfo::Register(const char* name, TypeInfo& (*info)()) {
    return Registry().emplace(name, info).second;
}

}  // namespace engine
