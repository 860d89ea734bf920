#pragma once
// The names of the race scene and of the scenes a race is entered from and
// left to. The career, the controller, the finish card and the map all load
// them; the race scene registers itself under kRaceSceneName.

#include <string_view>

inline constexpr std::string_view kRaceSceneName = "Game_Carrier";
inline constexpr std::string_view kMenuSceneName = "Menu";
inline constexpr std::string_view kAfterBossSceneName = "AfterBossLoader";
inline constexpr std::string_view kIntersceneSceneName = "IntersceneLoader";
