/*
 * A test panel for the rater. Start installs the game hooks and initialises the rater; OnGUI draws
 * the SessionInfo counters with buttons that change them, then a row for each trigger and the
 * rater's debug text at the right. The counters are static, so they do not belong to one panel
 * object.
 */
#include "devtools/test_scene/rater_example.h"

#include <string>

#include "devtools/test_scene/gui_grid.h"
#include "engine/assets/preferences.h"
#include "engine/world/lifecycle.h"
#include "services/standard_rater.h"
#include "startup/standard_rater_hooks.h"

namespace {

constexpr const char* kTriggers[] = {"show_apprater_1", "show_apprater_2"};

std::string Counter(const char* label, int32_t value) { return label + std::to_string(value); }

}  // namespace

// The comma expression registers Reset during static initialisation and yields true; the flag
// exists to make that call happen.
const bool SessionInfo::resetRegistered = (engine::Lifecycle::AddResetHandler(&SessionInfo::Reset), true);

void SessionInfo::Reset() {
  Session = 0;
  GameCounter = 0;
  GameBalance = 0;
  WonInARow = 0;
}

void RaterExample::Start() {
  instance = this;
  // Set before Init, so the hooks are already there when it runs.
  StandardRater::SetGameHooks(StandardRaterGameHooks());
  if (StandardRater* rater = StandardRater::Instance()) rater->Init();
}

void RaterExample::OnGUI() {
  if (GUIGrid::Button(0, 0, 2, 1, "Reset")) {
    SessionInfo::Reset();
    // Wipes all stored preferences, not just the rater's.
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
  }
  GUIGrid::Box(0, 1, 3, 1, Counter("session: ", SessionInfo::Session));
  if (GUIGrid::Button(3, 1, 2, 1, "Add")) ++SessionInfo::Session;
  GUIGrid::Box(0, 2, 3, 1, Counter("gameCounter: ", SessionInfo::GameCounter));
  if (GUIGrid::Button(3, 2, 2, 1, "Add game win")) {
    ++SessionInfo::GameCounter;
    ++SessionInfo::GameBalance;
    ++SessionInfo::WonInARow;
  }
  if (GUIGrid::Button(5, 2, 2, 1, "Add game lose")) {
    ++SessionInfo::GameCounter;
    // One win and then one loss leave the counter at 2, the balance at 0 and the streak at 0.
    --SessionInfo::GameBalance;
    SessionInfo::WonInARow = 0;
  }
  GUIGrid::Box(0, 3, 3, 1, Counter("gameBalance: ", SessionInfo::GameBalance));
  GUIGrid::Box(0, 4, 3, 1, Counter("wonInARow: ", SessionInfo::WonInARow));
  StandardRater* rater = StandardRater::Instance();
  // The counters above still work without a rater; only the trigger rows and debug text are left
  // out.
  if (!rater) return;
  int32_t row = 5;
  for (const char* trigger : kTriggers) {
    if (GUIGrid::Button(0, row, 4, 1, std::string("rater trigger: ") + trigger)) rater->Show(trigger);
    // Read after the button, so a press is followed by a fresh query in the same pass.
    GUIGrid::Box(4, row, 4, 1,
                 std::string("trigger ") + trigger + ": " +
                     std::string(RaterShowResultName(rater->GetDebugResultForTrigger(trigger))));
    ++row;
  }
  GUIGrid::Box(8, 0, 6, 10, rater->GetDebugString());
}
