/*
 * Runs one race with no one at the controls, then ends the game. The object from Create survives
 * scene loads, and its Update polls each frame: first for a race that can be started, then for its
 * finish, then for the race scene to be left. The flags started and reported mark these stages and
 * are never cleared, so one object serves one race.
 */
#include "app/headless_race.h"

#include <cstdio>

#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "race/physics/car.h"
#include "race/scene/game_carrier_scene.h"
#include "race/control/race_control.h"
#include "race/hud/race_ui.h"
#include "text/format_helper.h"

namespace {

// A racer marked finished with a time of 0 still reads as not finishing.
std::string TimeText(const Racer& racer) {
  if (!racer.finished || racer.time <= 0) return "did not finish";
  return FormatHelper::FormatTimeMillis(racer.time, false) + " s";
}

}  // namespace

HeadlessRace* HeadlessRace::Create() {
  engine::GameObject* object = engine::GameObject::Create(std::string(typeName));
  if (!object) return nullptr;
  engine::DontDestroyOnLoad(object);
  return object->AddComponent<HeadlessRace>();
}

// The winner comes from HasPlayerWon, not from comparing the two printed times.
std::string HeadlessRace::Summary(const RaceControl& control) {
  std::string text = "race: player " + TimeText(control.player) + ", opponent " + TimeText(control.opponent);
  text += control.HasPlayerWon() ? ": the player won" : ": the opponent won";
  return text;
}

void HeadlessRace::OnDestroy() {
  // Update's own limit message leaves frames at 7201, past the limit of 7200, so nothing is added
  // here.
  if (reported || frames > kFrameLimit) return;
  std::printf("race: not finished after %d frames (%.1f s of game time); "
              "give more --frames, or none, to see the result\n",
              frames, frames * static_cast<double>(engine::Engine::kFixedStep));
  std::fflush(stdout);
}

void HeadlessRace::Update() {
  if (++frames > kFrameLimit) {
    std::fputs(reported ? "race: the race scene was not left within two minutes; quitting\n"
                        : "race: no finish within two minutes; quitting\n",
               stderr);
    engine::Engine::RequestQuit();
    // Keeps later updates from repeating the message and the quit request.
    SetEnabled(false);
    return;
  }
  if (reported) {
    // The finish card has played and taken the player out of the race scene.
    if (engine::SceneManager::ActiveSceneName() != kRaceSceneName) {
      engine::Engine::RequestQuit();
      SetEnabled(false);
    }
    // Without this return a controller still in Finished would have its result printed again each
    // frame.
    return;
  }
  RaceControl* control = engine::FindFirstComponent<RaceControl>();
  // No controller or race yet, as while the scene loads: try again next frame.
  if (!control || !control->race) return;
  Car* car = control->player.car.Get();
  if (!started && car && control->state == RaceControlState::NotStarted) {
    started = true;
    car->SetupForAI();
    // Through the HUD's own start, so the countdown plays as in a race the
    // player drives; without a HUD the race starts at once.
    if (RaceUI* hud = engine::FindFirstComponent<RaceUI>()) {
      hud->LeaveOutTutorial();
      hud->ManualStartCountdown();
    } else {
      control->StartRevving();
      control->StartRace();
    }
    return;
  }
  if (started && control->state == RaceControlState::Finished) {
    std::printf("%s\n", Summary(*control).c_str());
    std::fflush(stdout);
    reported = true;
  }
}
