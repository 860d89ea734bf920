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
