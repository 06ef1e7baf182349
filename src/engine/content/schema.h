#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/content/problems.h"
#include "engine/content/value.h"

namespace engine {

/// What content may set and call on one type, without the type.
struct TypeInfo {
    using Reader = std::function<void(void* target, const Value&)>;
    using Call = std::function<void(void* target)>;
    /// Reads an operation's argument, if it has one, and returns the call to make on `target`.
    using Binder = std::function<Call(const Value* argument, void* target)>;

    std::string name;
    std::map<std::string, Reader, std::less<>> fields;
    std::map<std::string, Binder, std::less<>> operations;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// For components: makes one (none for an abstract type), and finds this type in a component.
    std::unique_ptr<Component> (*create)() = nullptr;
    void* (*fromComponent)(Component*) = nullptr;

    /// Sets the fields that `record` names; one that the type lacks is an error.
    void ReadFields(void* target, const Value& record) const;
    void ReadField(void* target, std::string_view key, const Value& value) const;
    bool IsKindOf(const TypeInfo& other) const;

    /// The registered component type with this name, or none.
    static const TypeInfo* Find(std::string_view name);
    static bool Register(const char* name, TypeInfo& (*info)());
};

/// A type's declaration to content, made in `static void Describe(Schema<T>& schema)`.
///
/// A field may be a bool, int, float, string, Vec2, Vec3, Color, named enumeration, `const Sprite*`, `const
/// AudioClip*`, `Ref` to an object or component, a record with a `Describe` of its own, a class with `void Read(const
/// Value&)`, or a vector, optional or map (by string) of those.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& described) : info(described) {}

    /// Takes over the fields and operations of a base class.
    template <class Base>
    Schema& Extends();

    template <class F, class Owner>
    Schema& Field(const char* name, F Owner::*member) {
        return Declare(name,
                       [member](void* target, const Value& value) { Read(value, static_cast<T*>(target)->*member); });
    }

    /// What the field declared last must hold for the game to use it: a count, a price or a time that cannot be
    /// negative, a multiplier that must be above 0, a list that must not be empty. A number in a list, or in a list
    /// of lists, is held to it too. The content check names the file, field and value that break it; outside the
    /// check the value is read as it stands. After an operation, the number bounded is its argument, such as a
    /// difficulty.
    Schema& AtLeast(double least) {
        return Holds([least](double number) { return number >= least; }, fmt::format("at least {}", least));
    }
    Schema& Above(double bound) {
        return Holds([bound](double number) { return number > bound; }, fmt::format("above {}", bound));
    }
    Schema& Between(double least, double most) {
        return Holds([least, most](double number) { return number >= least && number <= most; },
                     fmt::format("between {} and {}", least, most));
    }
    Schema& NotEmpty() {
        TypeInfo::Reader& reader = info.fields.at(lastField);
        reader = [read = std::move(reader)](void* target, const Value& value) {
            read(target, value);
            Problems::CheckNotEmpty(value);
        };
        return *this;
    }

    /// A text, or list of texts, that the content check looks up in the translations.
    template <class F, class Owner>
    Schema& Term(const char* name, F Owner::*member) {
        return CheckedField(name, member, &Problems::CheckTerms);
    }

    /// A text, or list of texts, that the content check looks up among the sound groups.
    template <class F, class Owner>
    Schema& Sound(const char* name, F Owner::*member) {
        return CheckedField(name, member, &Problems::CheckSoundGroups);
    }

    /// A name, or list of names, of some kind that the content check looks up, such as a kind of unit.
    template <class F, class Owner>
    Schema& Named(const char* name, F Owner::*member, const NeededName::Kind& kind) {
        return Declare(name, [member, &kind](void* target, const Value& value) {
            Read(value, static_cast<T*>(target)->*member);
            Problems::CheckNames(value, kind);
        });
    }

    /// A field with a reading of its own.
    Schema& Custom(const char* name, void (*read)(T&, const Value&)) {
        return Declare(name, [read](void* target, const Value& value) { read(*static_cast<T*>(target), value); });
    }

    /// An operation that controls and animators can call as "Class.name".
    template <class Owner, class Result>
    Schema& Operation(const char* name, Result (Owner::*operation)()) {
        lastOperation = name;
        info.operations[name] = [operation](const Value* argument, void*) -> TypeInfo::Call {
            if (argument) argument->Fail("this operation takes no argument");
            return [operation](void* target) { (static_cast<T*>(target)->*operation)(); };
        };
        return *this;
    }

    /// One with an argument, which is read like a field; without one in the content it gets the type's zero value.
    template <class Owner, class Result, class Argument>
    Schema& Operation(const char* name, Result (Owner::*operation)(Argument)) {
        lastOperation = name;
        info.operations[name] = [operation](const Value* argument, void*) -> TypeInfo::Call {
            using Plain = std::remove_cvref_t<Argument>;
            std::conditional_t<std::is_pointer_v<Plain>, Ref<std::remove_pointer_t<Plain>>, Plain> bound{};
            if (argument) Read(*argument, bound);
            return [operation, bound](void* target) { (static_cast<T*>(target)->*operation)(bound); };
        };
        return *this;
    }

    /// One whose argument is a name of some kind, such as a sound group, which the content check looks up with the
    /// argument's file and field, as it would a field's. An empty name stands for none.
    template <class Owner, class Result, class Argument>
    Schema& Operation(const char* name, Result (Owner::*operation)(Argument), const NeededName::Kind& kind) {
        Operation(name, operation);
        return CheckedArgument(name, [&kind](const Value& argument, void*) { Problems::CheckNames(argument, kind); });
    }

    /// One whose argument names something that its target holds, such as a state of an animator. The content check
    /// asks `has` once all that is read with the action has been read, since the target may come later.
    template <class Owner, class Result, class Argument>
    Schema& Operation(const char* name, Result (Owner::*operation)(Argument), const char* noun,
                      bool (T::*has)(std::string_view) const) {
        Operation(name, operation);
        return CheckedArgument(name, [noun, has](const Value& argument, void* target) {
            // Without a target, as when it is only found in what extends a template, there is nothing to ask.
            if (!target) return;
            const T& holder = *static_cast<const T*>(target);
            Problems::CheckNameLater(argument, noun, holder,
                                     [&holder, has](std::string_view key) { return (holder.*has)(key); });
        });
    }

private:
    Schema& CheckedArgument(const char* name, std::function<void(const Value&, void* target)> check) {
        TypeInfo::Binder& binder = info.operations.at(name);
        binder = [bind = std::move(binder), check = std::move(check)](const Value* argument, void* target) {
            TypeInfo::Call call = bind(argument, target);
            if (argument && !(argument->IsString() && argument->As<std::string>().empty())) check(*argument, target);
            return call;
        };
        return *this;
    }

    template <class F, class Owner>
    Schema& CheckedField(const char* name, F Owner::*member, void (*check)(const Value&)) {
        return Declare(name, [member, check](void* target, const Value& value) {
            Read(value, static_cast<T*>(target)->*member);
            check(value);
        });
    }

    Schema& Declare(const char* name, TypeInfo::Reader reader) {
        info.fields[name] = std::move(reader);
        lastField = name;
        lastOperation.clear();
        return *this;
    }

    Schema& Holds(std::function<bool(double)> rule, std::string what) {
        if (!lastOperation.empty()) {
            return CheckedArgument(lastOperation.c_str(),
                                   [rule = std::move(rule), what = std::move(what)](const Value& argument, void*) {
                                       Problems::CheckNumbers(argument, rule, what);
                                   });
        }
        TypeInfo::Reader& reader = info.fields.at(lastField);
        reader = [read = std::move(reader), rule = std::move(rule), what = std::move(what)](void* target,
                                                                                            const Value& value) {
            read(target, value);
            Problems::CheckNumbers(value, rule, what);
        };
        return *this;
    }

    TypeInfo& info;
    std::string lastField, lastOperation;
};

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

template <class T>
TypeInfo& TypeInfoOf() {
    static TypeInfo info = [] {
        TypeInfo made;
        if constexpr (std::is_base_of_v<Component, T>) {
            made.fromComponent = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
        }
        if constexpr (Described<T>) {
            Schema<T> schema(made);
            T::Describe(schema);
        }
        return made;
    }();
    return info;
}

template <class T>
template <class Base>
Schema<T>& Schema<T>::Extends() {
    info.base = &TypeInfoOf<Base>();
    info.toBase = [](void* target) -> void* { return static_cast<Base*>(static_cast<T*>(target)); };
    return *this;
}

template <class T>
TypeInfo& ComponentTypeInfo() {
    TypeInfo& info = TypeInfoOf<T>();
    if constexpr (std::is_default_constructible_v<T>) {
        info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    return info;
}

/// Makes a component type known to content under its class name. It stands once, in the type's source file.
/// A derived type that adds nothing still needs a `Describe` that says what it `Extends`.
#define ENGINE_REGISTER(Type)                               \
    [[maybe_unused]] static const bool isRegistered##Type = \
        ::engine::TypeInfo::Register(#Type, &::engine::ComponentTypeInfo<Type>)

template <class E>
requires std::is_enum_v<E>
void Read(const Value& value, E& out) {
    out = static_cast<E>(value.NameIndex(EnumNames<E>()));
}

template <Described T>
void Read(const Value& value, T& out) {
    TypeInfoOf<T>().ReadFields(&out, value);
}

template <class T>
requires requires(T& target, const Value& value) {
    target.Read(value);
}
void Read(const Value& value, T& out) {
    out.Read(value);
}

template <class T>
void Read(const Value& value, Ref<T>& out) {
    if (value.IsNull()) {
        out = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        out = &value.NamedObject();
    } else {
        out = value.NamedObject().template GetComponent<T>();
        if (!out) value.Fail("that object lacks the component that this field needs");
    }
}

template <class T>
void Read(const Value& value, std::vector<T>& out) {
    out.clear();
    out.resize(value.Size());
    for (std::size_t i = 0; i < out.size(); ++i) Read(value[i], out[i]);
}

template <class T>
void Read(const Value& value, std::optional<T>& out) {
    out.reset();
    if (!value.IsNull()) Read(value, out.emplace());
}

template <class T, class Compare>
void Read(const Value& value, std::map<std::string, T, Compare>& out) {
    out.clear();
    value.ForEachMember([&out](const std::string& key, const Value& member) { Read(member, out[key]); });
}

template <class T>
T Value::As() const {
    T result{};
    Read(*this, result);
    return result;
}

}  // namespace engine
