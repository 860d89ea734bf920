#pragma once
// The pieces the loading screens and the after-boss scene are laid out with:
// the menus' 4:3 layout 10 units high, text for a 720-pixel-high screen, on
// the render layer "RaceLoader" that only the screens' own cameras show.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "menu/widgets/menu_parts.h"

class RaceInfoDisplayGroup;
class StringLabel;

namespace loader_layout {

inline constexpr float kHalfHeight = 5;
inline constexpr float kCharacterSize = 1 / (0.1f * 720 / (2 * kHalfHeight));
// Over the race scene's cameras and its HUD.
inline constexpr float kCameraDepth = 60;

// Names the layer "RaceLoader" unless a layer has that name; its index.
int Layer();

using menu_parts::Child;
// An orthographic camera on the layer, clearing to `background`.
engine::Camera* Camera(engine::Transform& parent, engine::Color background);
// A flat panel of one colour.
using menu_parts::Panel;
// A label of `pixels` high text, centred.
engine::TextLabel* Text(engine::GameObject& object, int pixels, engine::Color color = engine::Color::White());
// A label that shows a text id.
StringLabel* Words(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                   const std::string& textId = {});
// A collider of `size` for a touch target on the object.
void Touch(engine::GameObject& object, engine::Vector3 size);

// The row of race figures (distance, difficulty, rewards), laid out in the
// row's own units (a pixel of a 720-high screen) and `unitsPerPixel` big.
RaceInfoDisplayGroup* InfoRow(engine::Transform& parent, engine::Vector3 at, float unitsPerPixel);

// Puts the object and everything under it on the layer.
void OnLayer(engine::GameObject& root);

// A picture of `width` × `height` pixels drawn by `paint` (x, y from the
// top-left), `pixelsPerUnit` pixels to a unit.
std::shared_ptr<engine::Sprite> Drawn(const std::string& name, int width, int height, float pixelsPerUnit,
                                      engine::ByteColor (*paint)(int x, int y, int w, int h, uint32_t seed),
                                      uint32_t seed);

}  // namespace loader_layout
