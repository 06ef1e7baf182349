#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration numbered from 0 together with its table of names, at namespace scope.
#define ENGINE_ENUM(Name, ...)                                  \
    enum class Name { __VA_ARGS__ };                            \
    [[maybe_unused]] constexpr const char* EnumNameList(Name) { \
        return #__VA_ARGS__;                                    \
    }                                                           \
    static_assert(true)

/// The same inside a class.
#define ENGINE_MEMBER_ENUM(Name, ...)                 \
    enum class Name { __VA_ARGS__ };                  \
    friend constexpr const char* EnumNameList(Name) { \
        return #__VA_ARGS__;                          \
    }                                                 \
    static_assert(true)

namespace engine {

namespace detail {
std::vector<std::string> SplitEnumNames(std::string_view list);
}

template <class E>
const std::vector<std::string>& EnumNames() {
    static const std::vector<std::string> names = detail::SplitEnumNames(EnumNameList(E{}));
    return names;
}

template <class E>
int EnumCount() {
    return static_cast<int>(EnumNames<E>().size());
}

template <class E>
const std::string& EnumName(E value) {
    return EnumNames<E>().at(static_cast<std::size_t>(value));
}

/// Every value, in order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; i < EnumCount<E>(); ++i) values.push_back(static_cast<E>(i));
    return values;
}

/// The value with this number; none when it is out of range.
template <class E>
std::optional<E> EnumFromInt(long long number) {
    if (number < 0 || number >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(number);
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < EnumCount<E>(); ++i) {
        if (EnumNames<E>()[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace engine
