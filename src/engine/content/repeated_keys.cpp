#include "engine/content/repeated_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <unordered_set>

#include "engine/content/problems.h"
#include "engine/content/value.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

/// An object or a list that has been opened and not yet closed.
struct Open {
    bool isObject;
    /// The next string of an object is a key: after its "{" and after each ",".
    bool isKeyNext;
    std::unordered_set<std::string_view> keys;
};

// Every file of content, whoever reads it, since a key given twice is a mistake wherever it stands.
[[maybe_unused]] const bool isChecked = Problems::AddCheck([](Problems& problems) {
    for (const std::string& name : ListContent("")) {
        const std::string file = name + ".json";
        std::ifstream stream(Paths::content / file, std::ios::binary | std::ios::ate);
        std::string text(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
        stream.seekg(0).read(text.data(), static_cast<std::streamsize>(text.size()));
        for (const auto& [line, key] : FindRepeatedKeys(text)) {
            problems.Add(fmt::format("{}:{}: \"{}\" is given twice in one object", file, line, key));
        }
    }
});

}  // namespace

std::vector<RepeatedKey> FindRepeatedKeys(std::string_view text) {
    std::vector<RepeatedKey> repeated;
    std::vector<Open> open;
    int line = 1;
    const auto skipTo = [&text, &line](std::size_t from, std::size_t to) {
        to = std::min(to, text.size());
        line += static_cast<int>(std::count(text.begin() + from, text.begin() + to, '\n'));
        return to;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("//")) {
            at = skipTo(at, text.find('\n', at));
        } else if (rest.starts_with("/*")) {
            const std::size_t end = text.find("*/", at + 2);
            at = skipTo(at, end == text.npos ? end : end + 2);
        } else if (rest[0] == '"') {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            const std::string_view string = text.substr(at + 1, std::min(end, text.size()) - at - 1);
            if (!open.empty() && open.back().isKeyNext) {
                open.back().isKeyNext = false;
                if (!open.back().keys.insert(string).second) repeated.push_back({line, std::string(string)});
            }
            at = skipTo(at, end + 1);
        } else {
            switch (rest[0]) {
                case '{': open.push_back({true, true, {}}); break;
                case '[': open.push_back({false, false, {}}); break;
                case '}':
                case ']':
                    if (!open.empty()) open.pop_back();
                    break;
                case ',':
                    if (!open.empty()) open.back().isKeyNext = open.back().isObject;
                    break;
                default: break;
            }
            at = skipTo(at, at + 1);
        }
    }
    return repeated;
}

}  // namespace engine
