#pragma once
// The store-rating prompt. So far it is set up once per run with the
// player's remembered answers and never asks: the rules that decide when to
// ask, and the prompt itself, join it with the rater.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/world/component.h"

class StandardRater : public engine::Behaviour {
 public:
  static constexpr std::string_view objectName = "StandardRater";
  // 1 once the player has rated.
  static constexpr const char* kRatedKey = "Rater";
  // Times put off; -1 once the prompt is off for good.
  static constexpr const char* kSkipsKey = "RaterSkips";

  // The rater on its own root object that survives scene loads, made when
  // there is none (or it was destroyed); null once the game has quit.
  static StandardRater* Instance();

  // Reads the remembered answers; once per run, later calls do nothing.
  void Init();
  bool CanShow(std::string_view trigger) const;
  // Asks the player, when the prompt may show for the trigger.
  void Show(std::string_view trigger);
  // The three answers. High: rated, and the store's review page opens.
  void HighAction();
  void LowAction();
  // Put off: one skip more, and at maxSkips the prompt is off for good.
  void NoAction();

  // The store's review page; set up with the rater's rules.
  std::string reviewUrl;
  // Below 1: skips are not counted.
  int32_t maxSkips = 0;
  // Times the prompt was asked for.
  int32_t timesShown = 0;

  bool initialised = false;
  bool hasRated = false;
  int32_t skipCount = 0;
};
