#pragma once
// The test screen of the developer scene "Test": it starts the game's
// managers itself, so the scene runs on its own, and offers the developer
// buttons (game-data save, load and import) with a few scratch checks.
// The scene also holds the hidden developer switch in its top right corner,
// seen by a main camera and reached through the menus' touch dispatcher.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "devtools/development_build.h"
#include "engine/animation/animation.h"
#include "engine/assets/font.h"
#include "engine/math/rect.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "garage/changeable_stat_display.h"
#include "player/player_car.h"

class Test : public engine::Behaviour {
 public:
  static constexpr std::string_view kSceneName = "Test";
  static constexpr engine::Rect kSliderRect{500, 200, 100, 50};
  static constexpr engine::Rect kTaperBoxRect{500, 300, 100, 50};
  static constexpr std::string_view kSkullPath = "punding_skull 1";

  PlayerCar car;
  engine::Ref<ChangeableStatDisplay> statDisplay;
  engine::Ref<ChangeableStatDisplay> statDisplay2;
  std::shared_ptr<engine::Font> font;
  engine::Ref<engine::ClipPlayer> anim;
  std::array<int32_t, 4> stepsPerBoss{2, 2, 2, 3};
  // Ascending: the first step of each boss after the first.
  std::array<int32_t, 4> bossStepThresholds{2, 4, 6, 9};
  int32_t step = 0;
  int32_t boss = 0;
  int32_t bossStep = 0;
  int32_t bossSteps = 0;
  engine::Ref<engine::Transform> cube;
  float sliderValue = 0;

  // The scene "Test": this screen with its two stat bars, the frame-rate
  // window, the developer switch with the camera and dispatcher it needs,
  // and the water button. Installs the game's start-up steps, as the game
  // does before its first scene, so the scene can be the first one.
  static void RegisterScene();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Update() override;
  void OnGUI() override;
};
