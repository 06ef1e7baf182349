#pragma once

#include "common/prelude.h"

namespace game {

/// Keeps its object only on a touch host, or only on one with keys.
class ShownOnHost : public Component {
public:
    static void Describe(Schema<ShownOnHost>& schema);

    bool touch = true;

protected:
    void OnCreate() override;
};

}  // namespace game
