#pragma once
// A previous / next chooser: shows the current option as a text, a sprite
// or a texture between two arrows, dims an arrow with nowhere to go, and
// reports a step of -1 or +1 to its owner, who keeps the index.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "text/rich_string_label.h"

class OptionCycler : public engine::Behaviour {
  CALLABLE_METHODS(OptionCycler, engine::Behaviour, PreviousButtonPressed, NextButtonPressed)

 public:
  static constexpr float kDimmedArrowAlpha = 0.5f;

  engine::Ref<engine::TextLabel> label;
  engine::Ref<RichStringLabel> tmpLabel;
  engine::Ref<engine::SpriteDisplay> pic;
  engine::Ref<engine::MeshRenderer> meshRendererPic;
  engine::Ref<engine::SpriteDisplay> previousArrow;
  engine::Ref<engine::SpriteDisplay> nextArrow;
  bool hasPrevious = false;
  bool hasNext = false;
  std::function<void(int)> changeAction;

  void Set(bool previous, bool next);
  void Set(const std::string& text, bool previous, bool next);
  void Set(std::shared_ptr<engine::Sprite> sprite, bool previous, bool next);
  void Set(std::shared_ptr<engine::Texture> texture, bool previous, bool next);
  void PreviousButtonPressed();
  void NextButtonPressed();
  void SetChangeAction(std::function<void(int)> action) { changeAction = std::move(action); }
  void SetActive(bool active) { gameObject().SetActive(active); }

 private:
  void HideTexts();
};
