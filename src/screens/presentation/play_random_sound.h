#pragma once

#include "common/prelude.h"

namespace game {

/// Plays a sound of its group whenever it is enabled.
class PlayRandomSound : public Behaviour {
public:
    static void Describe(Schema<PlayRandomSound>& schema);

protected:
    void OnEnable() override;

private:
    std::string sound;
};

}  // namespace game
