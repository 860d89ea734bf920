#pragma once
// The window tests' returning player: past the tutorial, in the first tier's
// coupe, the privacy policy accepted on the first start, and `sessions`
// launches behind them.

#include <cstdint>

#include "engine/assets/preferences.h"
#include "map/privacy_policy.h"
#include "player/game_session_info.h"
#include "player/save_manager.h"

inline void SeedReturningPlayer(int32_t sessions = 4) {
  engine::Preferences::SetString(SaveManager::kSaveKey,
                                 R"({"Tut":"100.0.0.0.0","PlayerCars":"10","CurrentPlayerCar":"10"})");
  engine::Preferences::SetInt(GameSessionInfo::kSessionCountKey, sessions);
  engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
}

// As above, with the coupe's own record written out (a fresh engine, no
// upgrades, its fuel tank full), for tests that read the car's state.
inline void SeedReturningPlayerWithCarRecord(int32_t sessions = 4) {
  SeedReturningPlayer(sessions);
  engine::Preferences::SetString(
      SaveManager::kSaveKey,
      R"({"Tut":"100.0.0.0.0","PlayerCars":"10","CurrentPlayerCar":"10",)"
      R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
}
