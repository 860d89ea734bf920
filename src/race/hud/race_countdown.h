#pragma once
// The sprite countdown before the start: one sprite per step, counted down
// from the number of steps to 0. Each step pops a fading copy of its sprite
// at the scene root, so the last one is still seen after the countdown has
// hidden itself. It runs in scaled time: a pause freezes it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

namespace engine {
class SpriteDisplay;
class TextLabel;
}  // namespace engine

class RaceCountdown : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RaceCountdown, engine::Behaviour, Tick)

  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kPopScale = 2;

  // Shows the first sprite and counts down; `onDone` runs once at the end.
  void Play(std::function<void()> onDone);
  // A step is scheduled.
  bool IsPlaying() const;
  void Init() {}
  void RefreshTexture() {}
  void Tick();
  // The sprite of the steps remaining; a missing one (too few sprites for
  // the delays) logs and shows nothing.
  void Refresh();

  int32_t countdownSteps = 0;
  int32_t countdownStep = 0;
  std::vector<float> stepDelays{1, 1, 1};
  std::function<void()> onCountdownDone;
  // Set on the scene: at least countdownSteps + 1 sprites.
  std::vector<std::shared_ptr<engine::Sprite>> countSprites;
  engine::Ref<engine::SpriteDisplay> display;
  // Without the art a label beside the display writes each sprite's name.
  engine::Ref<engine::TextLabel> caption;
};
