#pragma once
// The finish card's pictures, drawn in code until packaged art replaces them:
// the swooping car, the chequered disc that spins behind the result, and the
// win and loss badges. Each is a small pixel picture with a transparent
// surround, so the card reads in the desktop window as it does on a phone.

#include <memory>

#include "engine/assets/sprite.h"

namespace race_finished_art {

// World units per picture pixel: the card's camera shows 7.2 units of height.
inline constexpr float kPixelsPerUnit = 50;

std::shared_ptr<engine::Sprite> CarPicture();
std::shared_ptr<engine::Sprite> ChequeredDisc();
std::shared_ptr<engine::Sprite> WinBadge();
std::shared_ptr<engine::Sprite> LoseBadge();
// A shape without pixels of `width` × `height` units: the renderer fills it
// with its own colour (the dark band behind the card).
std::shared_ptr<engine::Sprite> PlainBlock(const char* name, float width, float height);

}  // namespace race_finished_art
