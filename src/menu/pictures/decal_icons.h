#pragma once
// The decals' icons for the customisation screen, drawn in code: each shows
// its pattern on a grey body panel, under the names the decals' data give.

namespace decal_icons {

inline constexpr const char* kSheetPath = "Sprites/spritesheet_decals_icons";

// Registers the sheet of every decal's icon (again only replaces it).
void Register();

}  // namespace decal_icons
