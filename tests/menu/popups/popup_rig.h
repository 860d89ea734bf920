/*
 * Builds a scene in which popups can be opened, touched and heard, and gives the tests their
 * helpers for it. SetUp ends with one engine step, so a test starts on a scene that has already
 * run a frame. A tap goes from a world point through the camera to the screen and in as touch
 * input, so it meets whatever lies in front, as a finger would.
 */
#pragma once
// The popups' test bench: a 1920 x 1080 screen, the menu camera far enough
// back to see the popups in front of the panes, the single-finger
// dispatcher, the menus' click sound and the popup templates.

#include <vector>

#include "core/device/escape_button_handler.h"
#include "core/device/s_touch_s_cam_controller.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "menu/control/menu_control.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "race/audio/menu_audio.h"
#include "support/engine_fixture.h"

namespace popup_rig {

class PopupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1920, 1080);
    engine::GameObject* cameraObject = engine::GameObject::Create("MenuCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -500});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(1000);
    {
      engine::BuildScope scope;
      STouchSCamController* touch = engine::GameObject::Create("Touch")->AddComponent<STouchSCamController>();
      touch->cam = camera;
      touch->layerMask = engine::Physics::kAllLayers;
      // The camera stands at z -500, so a reach of 1000 goes well past the panes at z 0.
      touch->distance = 1000;
    }
    audio = MenuAudio::CreateStandIn(false);
    // While input is suppressed a press only clicks, so the tests start with both switches off.
    MenuControl::SetInputSuppressed(false);
    MenuControl::SetInputSuppressedByLoader(false);
    PopupManager::RegisterTemplates();
    PopupManager::Init();
    engine::Engine::Step();
  }

  int ClicksHeard() const { return audio->buttonSoundSource->Source()->playCount(); }
  engine::Vector2 ScreenAt(engine::Vector3 world) const {
    const engine::Vector3 screen = camera->WorldToScreen(world);
    return {screen.x, screen.y};
  }
  // A whole tap where the camera shows that point.
  void Tap(engine::Vector3 world) {
    // Worked out once, so the release lands where the press did even if the popup moves in the
    // step between.
    const engine::Vector2 at = ScreenAt(world);
    engine::Input::FeedTouch(0, engine::TouchStage::Down, at);
    engine::Engine::Step();
    engine::Input::FeedTouch(0, engine::TouchStage::Up, at);
    engine::Engine::Step();
  }
  void TapButton(Popup& popup, int index) {
    // Uses the button's place at this moment, and at() throws for an index outside the row.
    Tap(popup.SpawnedButtons().at(static_cast<size_t>(index))->transform().position());
  }
  // The added half rounds to the nearest frame: 0.3 seconds gives 18 even if the float product
  // falls just short of it.
  static void Seconds(float seconds) { engine::Engine::Run(static_cast<int>(seconds * 60 + 0.5f)); }

  engine::Camera* camera = nullptr;
  MenuAudio* audio = nullptr;
};

}  // namespace popup_rig
