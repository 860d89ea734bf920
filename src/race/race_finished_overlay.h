#pragma once
// The card that ends a finished or quit race and takes the player back to
// the menu. For now it keeps what it is told: whether it plays a win or a
// loss, for a quit or not, and when the card starts (the delay runs in
// scaled time); the card's art and the way through "IntersceneLoader" join
// it with the finish overlay.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/method_table.h"

class RaceFinishedOverlay : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RaceFinishedOverlay, engine::Behaviour, Play)

  static constexpr std::string_view kTemplatePath = "Prefabs/RaceFinishedOverlay";

  // The overlay from its object template, at the origin; null (logged by the
  // lookup) without the template.
  static RaceFinishedOverlay* Create(bool isDailyRace);
  // A stand-in template under kTemplatePath unless one is registered.
  static void RegisterStandInTemplate();

  void SetForDaily();
  // The card starts after `delay` seconds; `onCompleted` is not used.
  void PlayForWin(const std::function<void()>& onCompleted, float delay);
  void PlayForLoss(const std::function<void()>& onCompleted, float delay);
  void PlayForQuit(const std::function<void()>& onCompleted, float delay);
  void SetActive(bool active);
  void Play();

  bool win = false;
  // Played for a quit: the way back always ends in the menu.
  bool quitRace = false;
  bool isDaily = false;
  bool scheduled = false;
  bool played = false;
  float scheduledDelay = 0;

 private:
  void Schedule(bool won, float delay);
};
