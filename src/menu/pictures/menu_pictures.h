#pragma once
// The menus' pictures, drawn in code until packaged art replaces them: each
// a coloured card with its name in block letters, so a screenshot tells
// them apart. Register puts them under the paths the menus load them by,
// and registers the "MenuSprites" template that holds the fixed ones.

#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/math/color.h"

namespace menu_pictures {

// Picture pixels per menu unit (the menus are 10 units high).
inline constexpr float kPixelsPerUnit = 64;
// Upgrade stages drawn for every kind.
inline constexpr int kUpgradeStages = 5;
inline constexpr int kTiers = 5;

void Register();

// A shape without pixels, `width` × `height` units: drawn filled with its
// display's colour.
std::shared_ptr<engine::Sprite> Panel(const std::string& name, float width, float height);
// A picture drawn in its own colour, so one display can switch between them.
std::shared_ptr<engine::Sprite> Solid(const std::string& name, float width, float height, engine::Color color);

}  // namespace menu_pictures
