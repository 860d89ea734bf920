#pragma once
// The dust a racing car throws: the cloud behind it and the spray of each
// rear wheel, as object templates that whatever dresses a car spawns under
// its dust slots (a car model, or the race's stand-in body).

#include <string_view>

inline constexpr std::string_view kMainDustTemplate = "FX/FX Dust Main Gameplay";
inline constexpr std::string_view kWheelDustTemplate = "FX/FX Dust Wheel Gameplay";

// Registers both templates; again is harmless.
void RegisterRaceDustTemplates();
