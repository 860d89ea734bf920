#pragma once
// The upgrade screens' pictures, drawn in code until packaged art replaces
// them: per kind and stage 0 (stock) to 5 a card in the kind's colour with
// its name and one pip per stage. Register puts the stage sprites under
// "Sprites/Upgrades/" + prefix + stage (the stock one, which the menus'
// pictures lack) and one picture object per stage under
// "Sprites/Upgrades/Prefabs/" + prefix + stage.

#include <string>

#include "content/upgrade_type.h"

namespace upgrade_pictures {

inline constexpr int kStages = 6;
// Pixels of the part's picture, and picture pixels per menu unit.
inline constexpr int kWidth = 160;
inline constexpr int kHeight = 112;
inline constexpr float kPixelsPerUnit = 64;

void Register();
std::string PrefabPath(UpgradeType type, int stage);

}  // namespace upgrade_pictures
