#pragma once
// The rater library's test screen, for a developer scene: it sets the
// game's rater up as the start-up does and draws on the developer grid the
// screen's own four counters with buttons that move them, a button per
// trigger that asks the rater to open with the rater's answer beside it,
// and the rater's debug text. The counters are the screen's own: the
// game's rater reads the game's statistics, which these buttons leave
// alone. "Reset" wipes the whole key-value store, which is why the screen
// exists in development builds only.

#include <cstdint>

#include "devtools/development_build.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

// The test screen's counters; fresh at every run.
class SessionInfo {
 public:
  static inline int32_t Session = 0;
  static inline int32_t GameCounter = 0;
  static inline int32_t GameBalance = 0;
  static inline int32_t WonInARow = 0;

  static void Reset();

 private:
  static const bool resetRegistered;
};

class RaterExample : public engine::Behaviour {
 public:
  static inline engine::Ref<RaterExample> instance;

 protected:
  void Start() override;
  void OnGUI() override;
};
