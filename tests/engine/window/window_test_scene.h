#pragma once
// Small scenes made of engine components for the window's tests, and ways to
// read a picture the way a person looks at it.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/material.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_display.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"

namespace window_test {

using namespace engine;

inline Camera* MakeCamera(const std::string& name, Vector3 position, bool ortho, float depth,
                          Color background = {0.1f, 0.2f, 0.4f, 1}, CameraClear clear = CameraClear::SolidColor) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(position);
  auto* camera = object->AddComponent<Camera>();
  camera->SetOrthographic(ortho);
  camera->SetDepth(depth);
  camera->SetBackgroundColor(background);
  camera->SetClearMode(clear);
  return camera;
}

inline std::shared_ptr<Material> Tint(Color color) {
  auto material = std::make_shared<Material>("tint");
  material->SetColor(color);
  return material;
}

inline MeshRenderer* MakeBox(const std::string& name, Vector3 position, Vector3 size, Color color, int layer = 0) {
  GameObject* object = GameObject::Create(name);
  object->layer = layer;
  object->transform().SetPosition(position);
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetLocalBounds(Bounds::FromSize(Vector3::Zero(), size));
  renderer->SetSharedMaterial(Tint(color));
  return renderer;
}

// A sprite of size × size world units (100 pixels per unit).
inline SpriteDisplay* MakeSprite(const std::string& name, Vector3 position, Vector2 size, Color color,
                                 std::shared_ptr<Texture> texture = nullptr, int layer = 0) {
  GameObject* object = GameObject::Create(name);
  object->layer = layer;
  object->transform().SetPosition(position);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, size.x * 100, size.y * 100};
  if (sprite->texture)
    sprite->rect = {0, 0, static_cast<float>(sprite->texture->width), static_cast<float>(sprite->texture->height)};
  sprite->pixelsPerUnit = sprite->rect.width / size.x;
  auto* display = object->AddComponent<SpriteDisplay>();
  display->SetSprite(sprite);
  display->SetColor(color);
  return display;
}

// The image pixel at a screen point (pixels from the bottom-left).
inline ByteColor AtScreen(const Image& image, float x, float y) {
  const int px = static_cast<int>(x), py = image.height - 1 - static_cast<int>(y);
  return image.at(px, py);
}

inline bool Near(ByteColor a, Color b, int tolerance = 8) {
  const ByteColor c = b.ToByteColor();
  return std::abs(a.r - c.r) <= tolerance && std::abs(a.g - c.g) <= tolerance && std::abs(a.b - c.b) <= tolerance;
}

// Pixels of the image rectangle (image rows, from the top) close to the colour.
inline int CountNear(const Image& image, Color color, int tolerance = 8, Rect area = {0, 0, 1e9f, 1e9f}) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (area.Contains({static_cast<float>(x), static_cast<float>(y)}) && Near(image.at(x, y), color, tolerance))
        ++count;
  return count;
}

// Pixels that differ between two pictures of one size.
inline int CountDifferent(const Image& a, const Image& b) {
  int count = 0;
  for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
    if (!(a.pixels[i] == b.pixels[i])) ++count;
  return count;
}

// Columns (in an image row) whose pixel is close to the colour.
inline int WidthNear(const Image& image, int row, Color color) {
  int count = 0;
  for (int x = 0; x < image.width; ++x)
    if (Near(image.at(x, row), color, 40)) ++count;
  return count;
}

}  // namespace window_test
