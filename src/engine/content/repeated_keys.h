#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A key that an object of a content file gives once more: its line, and the key as it is written.
struct RepeatedKey {
    int line;
    std::string key;
};

/// The keys that an object of this JSON text gives more than once, where each is given again. The parser keeps only
/// the last of them and says nothing, so the content check looks at the text itself: strings, escapes and both kinds
/// of comment are skipped over as the parser would, and an object inside another has keys of its own. A text that is
/// not JSON gives whatever can be found, since the parser reports it anyway.
std::vector<RepeatedKey> FindRepeatedKeys(std::string_view text);

/// Why a text is not JSON, in words of our own, and the line where that shows.
struct ParseFault {
    int line;
    std::string words;
};

/// `at`: how far the parser read, in bytes, before it gave up. The words say what stands there that cannot, judged
/// from the text itself: a comma before a closing bracket, a missing comma, a text without its closing quote...
ParseFault DescribeParseFault(std::string_view text, std::size_t at);

/// The line where a text gives a field: `object`, if any, is a path of names of objects, from the root object of a
/// template or, with `isScene`, from the scene's list of objects, and `field` a path of keys and indices below the
/// object, or below its `component` or any of its components, such as "states.open.events[1].actions". Where the text
/// does not give the whole path, as for what an object inherits, the line is that of the nearest part of it that the
/// text gives; 0 when it gives none.
int FindLine(std::string_view text, const std::optional<std::string>& object, std::string_view component,
             std::string_view field, bool isScene);

/// The keys of the outermost object of a text, as far as they can be found in one that is not JSON: a file of texts
/// that cannot be read still tells which terms it was meant to hold.
std::vector<std::string> FindTopKeys(std::string_view text);

}  // namespace engine
