#pragma once
// The rater library's minimal window, for the buttons of a sample scene:
// one rating action whose choice goes to the game's rater, after which the
// window goes. The game's menu has a window of its own (menu/windows/
// rater_window.h); this one keeps to its own namespace beside it.

#include <cstdint>

#include "devtools/development_build.h"
#include "engine/world/component.h"

namespace rater_sample {

class RaterWindow : public engine::Behaviour {
 public:
  static constexpr int32_t kHigh = 2;
  static constexpr int32_t kLow = 1;
  static constexpr int32_t kLater = 0;

  // Any other choice does nothing, and the window stays.
  void RateAction(int32_t choice);
};

}  // namespace rater_sample
