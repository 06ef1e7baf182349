#pragma once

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

}  // namespace engine
