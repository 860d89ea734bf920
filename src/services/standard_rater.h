#pragma once
// The game's rater: the library's standard rater on its own root object
// "StandardRater", kept through scene loads. Its conditions read the game's
// launch statistics and its window is the menu's rater window; both live in
// folders above this one, so the start-up step hands them over as hooks
// (SetGameHooks) before it calls Init. The game sends no analytics for the
// answers.

#include <cstdint>
#include <functional>

#include "services/standard_rater_base.h"

class StandardRater final : public StandardRaterBase {
 public:
  // What the rater reads of the game and how it opens its window.
  struct GameHooks {
    // Launches, this one included.
    Counter sessionNumber;
    // Races run in this launch, forfeited ones included.
    Counter totalGameCount;
    // Wins minus losses in this launch, never below 0.
    Counter gameBalance;
    Counter winsInARow;
    // The menu's rater window exists (it does not during a race).
    std::function<bool()> windowReady;
    std::function<void()> launch;
  };

  // The rater on its own root object, made when there is none (or it was
  // destroyed); null once the game has quit.
  static StandardRater* Instance();
  // Read by the next Init; a hook left empty reads as missing (a condition
  // without its game value is not satisfied).
  static void SetGameHooks(GameHooks hooks);

  // Once per run; later calls do nothing.
  void Init() override;

  bool initialised = false;

 private:
  static void ReportToAnalytics(const std::string&, const std::string&) {}
};
