#include "drive/names.h"

#include <istream>
#include <ostream>
#include <string>

#include "battle/asset_cache.h"
#include "engine/content/needed_name.h"
#include "match/levels/level_name.h"

namespace drive {
namespace {

struct NamedKind {
    const char* suffix;
    const engine::NeededName::Kind& kind;
};

/// The kinds that a literal of the sources may be written as, by the suffix that its literal operator has.
const NamedKind KINDS[] = {{"term", engine::TERM}, {"template", engine::TEMPLATE}, {"effect", game::EFFECT},
                           {"level", game::LEVEL}, {"scene", engine::SCENE},       {"sound", engine::SOUND}};

}  // namespace

void PrintKindsOfNames(std::istream& names, std::ostream& kinds) {
    for (std::string name; std::getline(names, name);) {
        if (name.empty()) continue;
        for (const NamedKind& named : KINDS) {
            if (named.kind.exists(name)) kinds << named.suffix << ' ' << name << '\n';
        }
    }
}

}  // namespace drive
