#include "engine/content/schema.h"
#include "match/levels/level.h"

namespace game {

/// A level for trying things out, which never ends by itself.
class ArenaLevel : public Level {
public:
    static void Describe(Schema<ArenaLevel>& schema) { schema.Extends<Level>(); }

    void UpdateWinCondition() override {}
};

ENGINE_REGISTER(ArenaLevel);

}  // namespace game
