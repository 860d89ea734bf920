#pragma once
// The race scene with its own HUD, played by touches: fingers land where the
// HUD camera shows a button, through the engine's input queue, as on a phone.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/device/m_touch_s_cam_controller.h"
#include "core/device/touch_test_scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "race/control/i_race_loader.h"
#include "race/hud/race_pause_window.h"
#include "race/scene/race_scene_support.h"

namespace race_hud {

using engine::TouchStage;
using engine::Vector2;
using touch_scene::PlayFrame;

class RaceHudTest : public race_scene::RaceSceneTest {
 protected:
  void SetUp() override {
    RaceSceneTest::SetUp();
    loadMaps = 0;
    IRaceLoader::InstallLoadMap([this] { ++loadMaps; });
  }
  void TearDown() override {
    IRaceLoader::InstallLoadMap(nullptr);
    RaceSceneTest::TearDown();
  }

  // The race scene started, with a race of that fuel cost against the street
  // car, and run until its HUD takes touches (the loading screen gone).
  RaceControl* StartHud(int32_t fuelCost = 2, std::shared_ptr<RaceData> data = nullptr) {
    if (!data) {
      auto race = race_scene::MakeRace(race_scene::MakeOpponent(race_scene::kStreetCar, 230, 0.97f));
      race->fuelCost = fuelCost;
      data = race;
    }
    Race::SetNew(data, race_scene::PlayerCarParams());
    RaceControl* control = StartScene();
    if (!control) return nullptr;
    hud = engine::RefCast<RaceUI>(control->ui).Get();
    StepUntil([this] { return hud->input->IsActive(); }, 120, "HUD input");
    return control;
  }

  // Where a finger lands to press the object: its collider's centre as the
  // HUD camera shows it.
  Vector2 At(const engine::GameObject& object) const {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    const engine::Vector3 centre = collider ? collider->bounds().center : object.transform().position();
    const engine::Vector3 screen = hud->hudCamera->WorldToScreen(centre);
    return {screen.x, screen.y};
  }
  template <class T>
  Vector2 At(const engine::Ref<T>& target) const {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return At(*target);
    else
      return At(target->gameObject());
  }

  static void Tap(Vector2 at, int finger = 5) {
    PlayFrame({{finger, TouchStage::Down, at}});
    PlayFrame({{finger, TouchStage::Up, at}});
  }
  static void Press(Vector2 at, int finger) { PlayFrame({{finger, TouchStage::Down, at}}); }
  static void Lift(Vector2 at, int finger) { PlayFrame({{finger, TouchStage::Up, at}}); }

  bool Shows(const engine::Ref<engine::GameObject>& group) const {
    return hud->pauseWindow->gameObject().activeSelf() && group->activeSelf();
  }
  RacePauseWindow& Window() const { return *hud->pauseWindow; }
  // A button of the pause window by its object name.
  engine::GameObject& WindowButton(const char* name) const {
    engine::Transform* found = nullptr;
    for (engine::GameObject* group : {Window().mainGroup.Get(), Window().fuelGroup.Get(),
                                      Window().confirmRestartGroup.Get(), Window().noVidGroup.Get()})
      if (!found) found = group->transform().Find(name);
    EXPECT_TRUE(found) << "no pause window button " << name;
    return found ? found->gameObject() : Window().gameObject();
  }

  int loadMaps = 0;
  RaceUI* hud = nullptr;
};

}  // namespace race_hud
