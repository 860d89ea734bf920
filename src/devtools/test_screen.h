#pragma once
// The test screen of the developer scene "Test": it starts the game's
// managers itself, so the scene runs on its own, and offers the developer
// buttons (game-data save, load and import) with a few scratch checks.

#include <array>
#include <cstdint>
#include <string_view>

#include "devtools/development_build.h"
#include "engine/math/rect.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "player/player_car.h"

class Test : public engine::Behaviour {
 public:
  static constexpr std::string_view kSceneName = "Test";
  static constexpr engine::Rect kSliderRect{500, 200, 100, 50};
  static constexpr engine::Rect kTaperBoxRect{500, 300, 100, 50};

  PlayerCar car;
  std::array<int32_t, 4> stepsPerBoss{2, 2, 2, 3};
  // Ascending: the first step of each boss after the first.
  std::array<int32_t, 4> bossStepThresholds{2, 4, 6, 9};
  int32_t step = 0;
  int32_t boss = 0;
  int32_t bossStep = 0;
  int32_t bossSteps = 0;
  engine::Ref<engine::Transform> cube;
  float sliderValue = 0;

  // The scene "Test": this screen, the frame-rate window, the developer
  // switch and the water button.
  static void RegisterScene();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Update() override;
  void OnGUI() override;
};
