/*
 * Builds the callbacks through which the rater reads play statistics and opens its window. Each
 * one looks its value up when called, so the table can be installed before a menu exists.
 */
#include "startup/standard_rater_hooks.h"

#include "menu/control/menu_control.h"
#include "menu/windows/rater_window.h"
#include "player/game_session_info.h"

namespace {

// The loaded menu scene's rater window; none during a race.
RaterWindow* MenuRaterWindow() { return MenuControl::instance ? MenuControl::instance->raterWindow.Get() : nullptr; }

}  // namespace

StandardRater::GameHooks StandardRaterGameHooks() {
  return {
      .sessionNumber = [] { return GameSessionInfo::sessionNumber; },
      .totalGameCount = [] { return GameSessionInfo::totalGameCount; },
      .gameBalance = [] { return GameSessionInfo::gameBalance; },
      .winsInARow = [] { return GameSessionInfo::winsInARow; },
      .windowReady = [] { return MenuRaterWindow() != nullptr; },
      .launch =
          [] {
            // Looked up afresh, since the menu may have gone after windowReady answered; without a
            // window nothing happens.
            if (RaterWindow* window = MenuRaterWindow()) window->Show();
          },
  };
}
