#pragma once
// The loading scene "Loader": a camera, the loader with its bar and tip
// label, its spinning graphic, and the privacy policy over them.

#include <string_view>

inline constexpr std::string_view kLoaderSceneName = "Loader";

void BuildLoaderScene();
// Registers the scene unless the program has registered its own.
void RegisterLoaderScene();
