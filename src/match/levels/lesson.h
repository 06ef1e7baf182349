#pragma once

#include <functional>

#include "battle/units/unit_type.h"
#include "common/prelude.h"

namespace game {

class Team;

/// What the scripted levels have in common.
namespace lesson {

Team& Player();
Team& Computer();

/// The pause menu, the shop, a panel of the host or the start scroll has stopped time, and a script must not start it.
bool IsInterrupted();
/// Keeps the pointer arrow on its target for a moment; a step calls it for as long as it lasts.
void PointAt(Vec3 target, float distance);
/// The same for a build button or a stance toggle.
void PointAtButton(const Component& button);
/// Makes the skip button call `skip`, under this operation's name, and shows it when the stored flag is set.
void OfferSkip(Referable& owner, const char* seenKey, const char* operation, const std::function<void()>& skip);
void HideSkip();
void MarkAsSeen(const char* seenKey);
/// Replaces the battle's music.
void PlayMusic(const AudioClip* clip, bool loop);
/// Spawns the units at once; they count against the population.
void BuildUnits(Team& side, const std::vector<UnitType>& types);

}  // namespace lesson

}  // namespace game
