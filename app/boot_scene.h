#pragma once

#include <string_view>

// The first scene of the process.
inline constexpr std::string_view kBootSceneName = "Boot";

// Builds the boot scene's objects (run by the scene manager inside a builder).
void BuildBootScene();
// Registers the boot scene under kBootSceneName.
void RegisterBootScene();
