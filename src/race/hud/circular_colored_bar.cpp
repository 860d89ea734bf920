/*
 * Turns a layout into a row of child sprites along an arc and tints each one by where its middle
 * falls between the thresholds. BuildSegments places the sprites, and later changes of threshold
 * or colour only go through Recolor, which takes each position from SegmentUnit and each tint from
 * ColorAt. The segment list must stay in arc order, because a segment's position is worked out
 * from its index alone.
 */
#include "race/hud/circular_colored_bar.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/transform.h"

namespace {

// One white texel stretched to the segment's size; the segment's tint is its colour.
std::shared_ptr<engine::Sprite> SegmentSprite() {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = "RingSegment";
  texture->width = 1;
  texture->height = 1;
  texture->pixels.assign(1, engine::Color::White().ToByteColor());
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "RingSegment";
  sprite->texture = texture;
  sprite->rect = {0, 0, 1, 1};
  // One texel per sprite: the sprite is stretched by the segment's scale.
  sprite->pixelsPerUnit = 1;
  sprite->pivot = {0.5f, 0.5f};
  return sprite;
}

// `top` laid over `bottom` by top's alpha.
engine::Color Over(engine::Color top, engine::Color bottom) {
  // Alpha 0.5 over alpha 0.5 gives 0.75. The mix divides by this value, so a fully transparent
  // pair returns before it.
  const float alpha = top.a + bottom.a * (1 - top.a);
  if (alpha <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / alpha; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), alpha};
}

}  // namespace

void CircularColoredBar::BuildSegments(const Layout& layout) {
  const bool finite = std::isfinite(layout.radius) && std::isfinite(layout.thickness) &&
                      std::isfinite(layout.startAngle) && std::isfinite(layout.endAngle) && std::isfinite(layout.fill);
  // Checked before the old segments are destroyed, so a rejected layout leaves the present ring
  // standing. NaN would pass the comparisons, hence the separate finite test.
  if (!finite || layout.count <= 0 || layout.count > 1000 || layout.radius <= 0 || layout.thickness <= 0) {
    engine::Log::Error("CircularColoredBar: no ring of " + std::to_string(layout.count) + " segments at radius " +
                       std::to_string(layout.radius));
    return;
  }
  for (const auto& segment : segments)
    if (engine::SpriteDisplay* display = segment.Get()) engine::Destroy(&display->gameObject());
  segments.clear();

  constexpr float kRadians = std::numbers::pi_v<float> / 180;
  // Negative when the arc runs clockwise: 36 segments from 0 to -360 give -10, with the first
  // middle at -5. The length below therefore takes the absolute value.
  const float step = (layout.endAngle - layout.startAngle) / static_cast<float>(layout.count);
  const float length = std::abs(step) * kRadians * layout.radius * std::clamp(layout.fill, 0.05f, 1.0f);
  auto sprite = SegmentSprite();
  for (int32_t i = 0; i < layout.count; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Segment");
    object->layer = gameObject().layer;
    engine::Transform& t = object->transform();
    t.SetParent(&transform(), false);
    const float angle = layout.startAngle + step * (static_cast<float>(i) + 0.5f);
    const float a = angle * kRadians;
    // Angle 0 lies at the top and positive angles go towards negative x. Turning the sprite by the
    // same angle keeps its long side along the arc.
    t.SetLocalPosition({-std::sin(a) * layout.radius, std::cos(a) * layout.radius, 0});
    t.SetLocalEulerAngles({0, 0, angle});
    t.SetLocalScale({length, layout.thickness, 1});
    engine::SpriteDisplay* display = object->AddComponent<engine::SpriteDisplay>();
    display->SetSprite(sprite);
    display->SetSortingOrder(layout.sortingOrder);
    segments.emplace_back(display);
  }
  Recolor();
}

float CircularColoredBar::SegmentUnit(size_t index) const {
  // Four segments on a base of 0 to 1 have their middles at 0.125, 0.375, 0.625 and 0.875.
  const float share = (static_cast<float>(index) + 0.5f) / static_cast<float>(std::max<size_t>(segments.size(), 1));
  return baseStart + (baseEnd - baseStart) * share;
}

engine::Color CircularColoredBar::ColorAt(float at) const {
  // Spans are half open: a value on a shared threshold takes the later colour, and two equal
  // thresholds give an empty span.
  for (size_t i = 0; i < colors.size(); ++i)
    if (at >= thresholds[i] && at < thresholds[i + 1]) return Over(colors[i], backColor);
  return backColor;
}

void CircularColoredBar::Recolor() {
  for (size_t i = 0; i < segments.size(); ++i)
    if (engine::SpriteDisplay* display = segments[i].Get()) display->SetColor(ColorAt(SegmentUnit(i)));
}
