#pragma once
// Developer aids of ranking play: the tiers counted loaded one by one every
// 10 s without any answer of the service, each tier's pins re-checking
// their spinners, and the page after the last one asked of the service.

#include "devtools/development_build.h"
#include "engine/world/routine.h"

class MultiplayerController;

namespace DebugLoadLeaderboards {

inline constexpr float kStepSeconds = 10;

// Runs on the controller until every tier counts as loaded.
void Start(MultiplayerController& controller);
void GetMoreScores();

}  // namespace DebugLoadLeaderboards
