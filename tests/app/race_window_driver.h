#pragma once
// The game booted for real (start-up over the packaged content and a save in
// the current data folder), then the race scene "Game_Carrier" loaded, for
// the on-screen race tests and the race frame benchmark. Frames go through a
// desktop window when one is given, as the game's own loop runs them; every
// wait has a frame limit.

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_label.h"
#include "engine/render/screen.h"
#include "engine/window/desktop_window.h"
#include "engine/window/key_map.h"
#include "engine/world/game_object.h"
#include "engine/world/world.h"
#include "map/privacy_policy.h"
#include "race/physics/car.h"
#include "race/scene/game_carrier_scene.h"
#include "race/control/race_control.h"

namespace race_window {

// Start-up and the race scene's set-up take a few frames; a second is plenty.
inline constexpr int kBootFrameLimit = 60;

class RaceDriver {
 public:
  explicit RaceDriver(engine::DesktopWindow* shown = nullptr) : window(shown) {}

  // One turn of the game's loop: window events, a step, the picture.
  void Frame(bool paint = true) {
    if (window) window->PollEvents();
    engine::Engine::Step();
    if (window && paint) window->Present();
  }
  // Frames until `done` holds, at most `limit`; false when the limit came first.
  // A run of frames draws only its last picture (`paint`): each picture is
  // drawn afresh from the state, so the window shows the same as had every
  // frame been drawn.
  template <class Condition>
  bool FramesUntil(Condition done, int limit, bool paint = true) {
    int stepped = 0;
    bool met = false;
    bool quit = false;
    for (; stepped < limit; ++stepped) {
      if ((met = done()) || (quit = engine::Engine::HasQuit())) break;
      Frame(false);
    }
    if (stepped > 0 && paint && window) window->Present();
    return met || (!quit && done());
  }
  void Frames(int count, bool paint = true) {
    bool stepped = false;
    for (int i = 0; i < count && !engine::Engine::HasQuit(); ++i) {
      Frame(false);
      stepped = true;
    }
    if (stepped && paint && window) window->Present();
  }

  // The game's start-up, then the race scene with its controller set up.
  // False, with the reason, when either does not come.
  // `beforeRace` runs once the game has started, before the race scene loads.
  bool BootIntoRace(std::string& why, const std::function<void()>& beforeRace = {}) {
    // The privacy policy was accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    if (!FramesUntil([] { return Global::lateInitDone(); }, kBootFrameLimit, false)) {
      why = "the game's start-up did not finish";
      return false;
    }
    if (!RaceSceneAvailable()) {
      why = "there is no race scene";
      return false;
    }
    if (beforeRace) beforeRace();
    engine::SceneManager::LoadScene(kRaceSceneName);
    const bool ready = FramesUntil(
        [] {
          const RaceControl* control = engine::FindFirstComponent<RaceControl>();
          return control && control->race && control->player.car;
        },
        kBootFrameLimit, false);
    if (!ready) why = "the race scene set up no race";
    return ready;
  }

  static RaceControl& Control() { return *engine::FindFirstComponent<RaceControl>(); }

  // Both cars driven by the AI and launched at once, as `--race` does.
  static void StartWithAI() {
    RaceControl& control = Control();
    control.player.car->SetupForAI();
    control.StartRevving();
    control.StartRace();
  }

  engine::DesktopWindow* window;
};

// The window pixel (from the top-left) a finger lands on to press the named
// object, as its HUD camera projects it; false, with the reason, when it
// cannot be pressed.
inline bool WindowPointOf(const std::string& objectName, int& x, int& y, std::string& why) {
  engine::Vector2 screen;
  if (!engine::KeyMap::TouchPoint(objectName, screen, why)) return false;
  x = static_cast<int>(screen.x);
  y = engine::Screen::height() - 1 - static_cast<int>(screen.y);
  return true;
}

inline std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Active objects whose name holds `part` (any case), copies included.
inline std::vector<engine::GameObject*> ObjectsNamedLike(std::string_view part) {
  const std::string wanted = Lower(part);
  std::vector<engine::GameObject*> found;
  for (const auto& object : engine::World::Objects())
    if (object && object->IsAlive() && object->activeInHierarchy() && Lower(object->name).find(wanted) != std::string::npos)
      found.push_back(object.get());
  return found;
}

// What the objects and everything under them draw, switched off while this
// lives: renderers, particle systems and rich-text labels disabled, 3D text
// labels emptied. The objects stay active, so their routines and the
// behaviours that drive them go on as they were.
class DrawablesHidden {
 public:
  explicit DrawablesHidden(const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* object : objects) {
      for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>()) Disable(renderer);
      for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>()) Disable(system);
      for (engine::RichTextLabel* label : object->GetComponentsInChildren<engine::RichTextLabel>()) Disable(label);
      for (engine::TextLabel* label : object->GetComponentsInChildren<engine::TextLabel>()) {
        texts.emplace_back(label, label->text());
        label->SetText("");
      }
    }
  }
  ~DrawablesHidden() {
    for (engine::Behaviour* behaviour : disabled) behaviour->SetEnabled(true);
    // Backwards: a label met twice (under two of the objects) gets its first text back.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) it->first->SetText(it->second);
  }
  DrawablesHidden(const DrawablesHidden&) = delete;
  DrawablesHidden& operator=(const DrawablesHidden&) = delete;

 private:
  void Disable(engine::Behaviour* behaviour) {
    if (!behaviour->enabled()) return;
    behaviour->SetEnabled(false);
    disabled.push_back(behaviour);
  }
  std::vector<engine::Behaviour*> disabled;
  std::vector<std::pair<engine::TextLabel*, std::string>> texts;
};

// Cameras that draw the 3D world: the perspective ones.
inline std::vector<engine::Camera*> WorldCameras() {
  std::vector<engine::Camera*> cameras = engine::Cameras::All();
  std::erase_if(cameras, [](const engine::Camera* camera) { return camera->orthographic(); });
  return cameras;
}

// Mesh renderers the 3D cameras would draw: the world there is to see.
inline int WorldMeshCount() {
  int32_t layers = 0;
  for (const engine::Camera* camera : WorldCameras()) layers |= camera->cullingMask();
  int count = 0;
  for (const auto& object : engine::World::Objects()) {
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) continue;
    const int layer = object->layer;
    if (layer < 0 || layer > 31 || !((static_cast<uint32_t>(layers) >> layer) & 1u)) continue;
    for (const engine::MeshRenderer* mesh : object->GetComponents<engine::MeshRenderer>())
      if (mesh->isVisible()) ++count;
  }
  return count;
}

}  // namespace race_window
