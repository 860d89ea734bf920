/*
 * Keeps one body text and one button action at a time, and ties the back key to the window's
 * active state. The button and the back key both close through Hide; only the button goes on to
 * the stored action.
 */
#include "menu/windows/agent_window.h"

#include <utility>

#include "core/device/escape_button_handler.h"

void AgentWindow::Init() {
  instance = this;
  Hide();
}

void AgentWindow::SetText(const std::string& /*titleId*/, const std::string& bodyId,
                          std::vector<std::string> bodyArgs) {
  if (RichStringLabel* body = bodyDisplay.Get()) body->Refresh(bodyId, std::move(bodyArgs));
}

void AgentWindow::SetButton(const std::string& labelId, std::function<void()> action) {
  if (StringLabel* caption = buttonLabelDisplay.Get()) caption->RefreshWithId(labelId);
  buttonAction = std::move(action);
}

void AgentWindow::ButtonPressed() {
  Hide();
  // A copy: the action may set the window up again for its next word.
  if (std::function<void()> action = buttonAction) action();
}

void AgentWindow::SetActive(bool active) {
  Window::SetActive(active);
  // `registered` pairs the two calls: a repeated SetActive(true) adds no second registration.
  if (active && !registered) {
    EscapeButtonHandler::Register(*this);
    registered = true;
  } else if (!active && registered) {
    EscapeButtonHandler::Deregister(*this);
    registered = false;
  }
}

void AgentWindow::EscapeButtonAction() { Hide(); }

void AgentWindow::OnDestroy() {
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
  // Cleared only if it still points here, so another window that became the instance keeps it.
  if (instance.Get() == this) instance.Reset();
}
