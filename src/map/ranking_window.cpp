/*
 * Opens and closes the window and keeps its hold on the back key in step, with an advance ignoring
 * that key until EnableEscape runs 1.4 seconds later.
 */
#include "map/ranking_window.h"

#include <utility>

#include "core/behaviour_extensions.h"
#include "core/escape_button_handler.h"

namespace {

// The advance's sequence, from the panel sliding in to the bounce.
constexpr float kAdvanceSeconds = 1.4f;

}  // namespace

void RankingWindow::AnimateForNext() {
  advancing = true;
  escapeEnabled = false;
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(RankingWindow, EnableEscape), kAdvanceSeconds);
}

void RankingWindow::Show() {
  Window::Show();
  EscapeButtonHandler::Register(*this);
}

void RankingWindow::Hide() {
  Window::Hide();
  EscapeButtonHandler::Deregister(*this);
}

void RankingWindow::EscapeButtonAction() {
  if (escapeEnabled) Hide();
}

void RankingWindow::ButtonAction() {
  // The member is emptied before the call, so an action set from inside it survives.
  if (std::function<void()> action = std::exchange(buttonAction, nullptr)) action();
  Hide();
}
