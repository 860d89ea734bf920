#pragma once
// A tier's ranking ladder around the player. So far the window shows and
// hides, remembers the tier it is for and whether it plays the last win's
// advance, and takes the back key while shown (not during the advance); its
// rows and the advance itself come with its own screen.

#include <cstdint>
#include <functional>
#include <utility>

#include "core/behaviour_extensions.h"
#include "core/escape_backable.h"
#include "core/escape_button_handler.h"
#include "engine/world/method_table.h"
#include "menu/control/window.h"

class RankingWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(RankingWindow, Window, ButtonAction, EnableEscape)

 public:
  // preAdvance: the ladder one win earlier, ready to show the last win.
  void SetForTier(int32_t shownTier, bool preAdvance) {
    tier = shownTier;
    shownPreAdvance = preAdvance;
  }
  // The advance's sequence, from the panel sliding in to the bounce.
  static constexpr float kAdvanceSeconds = 1.4f;

  // Defined here: the information bar below the map's library reaches the
  // window too. The advance of the last win; the back key waits for its end.
  void AnimateForNext() {
    advancing = true;
    escapeEnabled = false;
    BehaviourExtensions::Reinvoke(*this, METHOD_NAME(RankingWindow, EnableEscape), kAdvanceSeconds);
  }
  void Show() override {
    Window::Show();
    EscapeButtonHandler::Register(*this);
  }
  void Hide() override {
    Window::Hide();
    EscapeButtonHandler::Deregister(*this);
  }
  void EscapeButtonAction() override {
    if (escapeEnabled) Hide();
  }
  // The close button: the action set for this showing, then Hide.
  void ButtonAction() {
    if (std::function<void()> action = std::exchange(buttonAction, nullptr)) action();
    Hide();
  }
  // Runs once: a later showing from the map does not repeat the results
  // screen's follow-ups.
  void SetButtonAction(std::function<void()> action) { buttonAction = std::move(action); }
  void EnableEscape() { escapeEnabled = true; }

  int32_t tier = 1;
  bool shownPreAdvance = false;
  bool advancing = false;
  bool escapeEnabled = true;
  std::function<void()> buttonAction;
};
