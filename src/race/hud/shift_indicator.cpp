/*
 * Builds the marker's object template in code and spawns tinted markers from it. RegisterTemplate
 * ties BuildIndicator to the template path, so it has to run before Create unless a template is
 * already there. The clip's event names AutoDestroy, which ends the marker's life.
 */
#include "race/hud/shift_indicator.h"

#include <memory>
#include <string>

#include "core/creation_helper.h"
#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"

namespace {

// The stand-in marker: a small square of plain white, tinted by the grade.
constexpr int kMarkerTexels = 4;
constexpr float kMarkerSize = 0.4f;

engine::GameObject* BuildIndicator() {
  engine::GameObject* root = engine::GameObject::Create("ShiftIndicator");
  if (!root) return nullptr;
  auto texture = std::make_shared<engine::Texture>();
  texture->name = "ShiftIndicator";
  texture->width = kMarkerTexels;
  texture->height = kMarkerTexels;
  texture->pixels.assign(static_cast<size_t>(kMarkerTexels * kMarkerTexels), engine::Color::White().ToByteColor());
  auto marker = std::make_shared<engine::Sprite>();
  marker->name = "ShiftIndicator";
  marker->texture = texture;
  marker->rect = {0, 0, static_cast<float>(kMarkerTexels), static_cast<float>(kMarkerTexels)};
  // 4 texels / 0.4 = 10 pixels per unit, so the square spans 0.4 units whatever the texel count.
  marker->pixelsPerUnit = static_cast<float>(kMarkerTexels) / kMarkerSize;
  marker->pivot = {0.5f, 0.5f};

  auto* display = root->AddComponent<engine::SpriteDisplay>();
  display->SetSprite(std::move(marker));
  auto* indicator = root->AddComponent<ShiftIndicator>();
  // Create reaches the display through this reference; without it the marker would keep its plain
  // white.
  indicator->sprite = display;

  // The clip's one event is the marker's end.
  auto clip = engine::AnimationClip::Create("ShiftIndicatorLife", ShiftIndicator::kLifetime);
  // The event names its method as text, so AutoDestroy has to stay in the class's CALLABLE_METHODS
  // list.
  clip->AddEvent({.time = ShiftIndicator::kLifetime,
                  .methodName = std::string(METHOD_NAME(ShiftIndicator, AutoDestroy).Name())});
  auto* player = root->AddComponent<engine::ClipPlayer>();
  player->clip = clip;
  player->AddClip(clip);
  return root;
}

}  // namespace

ShiftIndicator* ShiftIndicator::Create(ShiftType grade, const engine::Vector3& position) {
  ShiftIndicator* indicator = CreationHelper::Spawn<ShiftIndicator>(kTemplatePath, position);
  if (!indicator) return nullptr;
  engine::Color color;
  // The colour is passed on only when ColorOf has written it.
  if (engine::SpriteDisplay* display = indicator->sprite.Get(); display && ColorOf(grade, color))
    display->SetColor(color);
  return indicator;
}

void ShiftIndicator::RegisterTemplate() {
  if (!engine::Resources::HasTemplate(kTemplatePath))
    engine::Resources::RegisterTemplate(std::string(kTemplatePath), BuildIndicator);
}

bool ShiftIndicator::ColorOf(ShiftType grade, engine::Color& color) {
  switch (grade) {
    case ShiftType::Late: color = {1, 0, 0, 1}; return true;
    case ShiftType::Perfect: color = {0, 1, 0, 1}; return true;
    case ShiftType::Good: color = {1, 0, 1, 1}; return true;
    // VeryEarly and the three Early grades end here and leave the caller's colour untouched.
    default: return false;
  }
}

// Destroys the whole object, display and clip player included, not just this component.
void ShiftIndicator::AutoDestroy() { engine::Destroy(gameObject()); }
