/*
 * Hands the window's choice to the shared rater and then deactivates the window's object; when
 * there is no rater, the window stays open.
 */
#include "devtools/test_scene/rater_sample_window.h"

#include "engine/world/game_object.h"
#include "services/standard_rater.h"

namespace rater_sample {

void RaterWindow::RateAction(int32_t choice) {
  StandardRater* rater = StandardRater::Instance();
  if (!rater) return;
  switch (choice) {
    case kHigh: rater->HighAction(); break;
    case kLow: rater->LowAction(); break;
    case kLater: rater->NoAction(); break;
    default: return;
  }
  gameObject().SetActive(false);
}

}  // namespace rater_sample
