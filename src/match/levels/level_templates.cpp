/*
 * Collects the levels by going through every template path, keeping those under Levels/ that hold
 * a Level and have no part after a slash that starts with an underscore.
 */
#include "match/levels/level_templates.h"

#include "engine/content/builder.h"
#include "match/levels/level.h"

namespace game {

std::vector<std::pair<std::string, const Level*>> LevelTemplates() {
    std::vector<std::pair<std::string, const Level*>> levels;
    for (const std::string& path : ListContent("templates")) {
        if (!path.starts_with("Levels/") || path.find("/_") != std::string::npos) continue;
        const Object* found = Builder::FindTemplate(path);
        if (const Level* level = found ? found->GetComponent<Level>() : nullptr) levels.emplace_back(path, level);
    }
    return levels;
}

}  // namespace game
