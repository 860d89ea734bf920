#pragma once
// The race the game runs on request from the command line (--race): both cars
// driven by the AI, the player's too, since no one holds the throttle. It
// starts the HUD's countdown as soon as the controller has set the cars up
// (with the tutorial's prompts left out: no one is taught), prints both
// finish times when the race ends, and quits the game once the finish card
// has taken the player out of the race scene (so a window shows the card).

#include <cstdint>
#include <string>

#include "engine/world/component.h"

class RaceControl;

class HeadlessRace : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "HeadlessRace";
  // Frames the race may take before the driver gives up: two minutes.
  static constexpr int32_t kFrameLimit = 60 * 120;

  // A driver that survives the load of the race scene.
  static HeadlessRace* Create();

  // "player 12.345 s, opponent 12.678 s: the player won" (or "did not finish").
  static std::string Summary(const RaceControl& control);

 private:
  void Update() override;
  // A run that ends (its --frames ran out, or it was stopped) before the
  // finish says so: otherwise it would end without any result line.
  void OnDestroy() override;

  bool started = false;
  // The times are out; the run ends once the finish card has left the race scene.
  bool reported = false;
  int32_t frames = 0;
};
