/*
 * Wraps JSON so that saved text can be read without checks between the steps. A Record shares
 * ownership of a JSON document and points at one value in it, or holds nothing. Lookups on
 * nothing, or on the wrong kind, give nothing again, and the typed getters then return an empty
 * optional. For writing, the constructors and Of build a document out of copies, which StoreAs
 * puts into the store as text.
 */
#include "progress/record.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/store/store.h"
#include "engine/store/untrusted_json.h"

namespace game {
namespace {

constexpr std::size_t LONGEST_TEXT = 64 * 1024;

}  // namespace

// The sum is made in 64 bits, so it cannot overflow before it is clamped: 2147483647 + 1 stays
// 2147483647, and 5 - 8 gives 0.
int AddSaturating(int balance, int amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, std::numeric_limits<int>::max()));
}

Record::Record(bool flag) : Record(Holding(flag)) {}
Record::Record(int number) : Record(Holding(number)) {}
Record::Record(float number) : Record(Holding(number)) {}
Record::Record(const std::string& text) : Record(Holding(text)) {}

Record Record::Holding(Json value) {
    Record record;
    record.json = std::make_shared<Json>(std::move(value));
    return record;
}

Record Record::NewList() {
    return Holding(Json::array());
}

Record Record::Of(std::initializer_list<std::pair<const char*, Record>> members) {
    Record record = Holding(Json::object());
    for (const auto& [name, value] : members) record.Set(name, value);
    return record;
}

void Record::Append(const Record& element) {
    // Copies the element's value, so later changes to either do not reach the other. None is left
    // out, which makes the list shorter.
    if (element) json->push_back(*element.json);
}

void Record::Set(const std::string& name, const Record& value) {
    if (value) (*json)[name] = *value.json;
}

Record Record::Parse(std::string_view text) {
    // Checked before parsing, so an oversized text costs no work and reads as none.
    if (text.size() > LONGEST_TEXT) return {};
    Json parsed = engine::ParseUntrustedJson(text);
    return parsed.is_null() ? Record() : Holding(std::move(parsed));
}

Record Record::Load(std::string_view key) {
    return Parse(engine::Store::GetString(key));
}

void Record::StoreAs(std::string_view key) const {
    engine::Store::SetString(key, Text());
}

std::string Record::Text() const {
    // Invalid UTF-8 is replaced, where the library's default would throw. None is written as "{}",
    // which loads as an empty object.
    return json ? json->dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace) : "{}";
}

bool Record::IsList() const {
    return json && json->is_array();
}

bool Record::IsObject() const {
    return json && json->is_object();
}

Record Record::Part(Json& part) const {
    Record record;
    // The pointer aims at the part but shares ownership of the whole document. An element
    // therefore stays valid after the record it came from is gone, as when Load(key)["units"] is
    // read from a temporary.
    record.json = std::shared_ptr<Json>(json, &part);
    return record;
}

Record Record::operator[](std::string_view name) const {
    if (!IsObject()) return {};
    // Uses find, because the library's own subscript would insert a missing member.
    const auto found = json->find(std::string(name));
    return found == json->end() ? Record() : Part(*found);
}

std::vector<Record> Record::Elements() const {
    std::vector<Record> elements;
    if (!IsList()) return elements;
    for (Json& element : *json) elements.push_back(Part(element));
    return elements;
}

std::vector<std::pair<std::string, Record>> Record::Members() const {
    std::vector<std::pair<std::string, Record>> members;
    if (!IsObject()) return members;
    for (auto member = json->begin(); member != json->end(); ++member) {
        members.emplace_back(member.key(), Part(*member));
    }
    return members;
}

std::optional<bool> Record::Flag() const {
    if (!json || !json->is_boolean()) return std::nullopt;
    return json->get<bool>();
}

std::optional<std::string> Record::String() const {
    if (!json || !json->is_string()) return std::nullopt;
    return json->get<std::string>();
}

std::optional<double> Record::Number(double low, double high) const {
    if (!json || !json->is_number()) return std::nullopt;
    // Clamped while still a double, so that Int can narrow the result: 3.9 becomes 3 and 1e12
    // becomes 100000000. Converting a number beyond the range of int directly would be undefined.
    return std::clamp(json->get<double>(), low, high);
}

std::optional<int> Record::Int(int low, int high) const {
    return Number(low, high);
}

std::optional<float> Record::Float(float low, float high) const {
    return Number(low, high);
}

std::vector<std::string> Record::Strings() const {
    std::vector<std::string> texts;
    for (const Record& element : Elements()) {
        // Elements that are no text are skipped, so positions may differ from those in the stored
        // list.
        if (auto text = element.String()) texts.push_back(std::move(*text));
    }
    return texts;
}

}  // namespace game
