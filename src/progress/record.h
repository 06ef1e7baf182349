#pragma once

#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// No stored count is taken to be larger, so that adding to one cannot overflow.
inline constexpr int LARGEST_COUNT = 100'000'000;

/// Adds to a balance, which stays between 0 and the largest integer.
int AddSaturating(int balance, int amount);

/// A JSON value in a save. Stored text is untrusted: whatever is missing, malformed or of another kind reads as none.
class Record {
public:
    /// None.
    Record() = default;
    Record(bool flag);
    Record(int number);
    Record(float number);
    Record(const std::string& text);
    Record(const char* text) : Record(std::string(text)) {}

    template <class T>
    Record(const std::vector<T>& list) : Record(NewList()) {
        for (const T& element : list) Append(element);
    }
    template <class T, class Compare>
    Record(const std::map<std::string, T, Compare>& members) : Record(Of({})) {
        for (const auto& [name, value] : members) Set(name, value);
    }
    /// An object with these members, in this order.
    static Record Of(std::initializer_list<std::pair<const char*, Record>> members);

    static Record Parse(std::string_view text);
    /// The record under a key of the store.
    static Record Load(std::string_view key);
    /// Does not flush.
    void StoreAs(std::string_view key) const;
    /// JSON in pure ASCII.
    std::string Text() const;

    explicit operator bool() const { return json != nullptr; }
    bool IsList() const;
    bool IsObject() const;
    Record operator[](std::string_view name) const;
    std::vector<Record> Elements() const;
    std::vector<std::pair<std::string, Record>> Members() const;

    std::optional<bool> Flag() const;
    std::optional<std::string> String() const;
    /// Numbers are brought into the range; integers are truncated.
    std::optional<int> Int(int low = 0, int high = LARGEST_COUNT) const;
    std::optional<float> Float(float low = 0, float high = LARGEST_COUNT) const;
    /// The texts among the elements.
    std::vector<std::string> Strings() const;

private:
    using Json = nlohmann::ordered_json;

    static Record NewList();
    static Record Holding(Json value);
    Record Part(Json& part) const;
    std::optional<double> Number(double low, double high) const;
    void Append(const Record& element);
    void Set(const std::string& name, const Record& value);

    std::shared_ptr<Json> json;
};

}  // namespace game
