/*
 * Switches between two groups, the question and the thanks, and lets whichever is active decide
 * what the back key does. An answer goes to StandardRater if there is one, and the window moves on
 * either way. Show, Hide and OnDestroy share the registered flag, which keeps the window from
 * being registered with the back-key handler twice.
 */
#include "menu/windows/rater_window.h"

#include "core/device/escape_button_handler.h"
#include "engine/world/game_object.h"
#include "services/analytics.h"
#include "services/standard_rater.h"

namespace {

void Toggle(const engine::Ref<engine::GameObject>& group, bool shown) {
  if (engine::GameObject* object = group.Get()) object->SetActive(shown);
}

}  // namespace

bool RaterWindow::Shown(const engine::Ref<engine::GameObject>& group) {
  const engine::GameObject* object = group.Get();
  return object && object->activeSelf();
}

void RaterWindow::Show() {
  Window::Show();
  Toggle(mainGroup, true);
  Toggle(thanksGroup, false);
  // A second Show without a Hide returns to the question but must not register again.
  if (!registered) EscapeButtonHandler::Register(*this);
  registered = true;
  AnalyticsParameters shown;
  shown["rater_popup"] = int64_t{1};
  Analytics::AddPendingEvent("1st_session_end", shown);
}

void RaterWindow::Hide() {
  Window::Hide();
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
}

void RaterWindow::HighAction() {
  if (StandardRater* rater = StandardRater::Instance()) rater->HighAction();
  ShowThanks();
}

void RaterWindow::LowAction() {
  if (StandardRater* rater = StandardRater::Instance()) rater->LowAction();
  ShowThanks();
}

void RaterWindow::NoAction() {
  if (StandardRater* rater = StandardRater::Instance()) rater->NoAction();
  Hide();
}

void RaterWindow::ShowThanks() {
  Toggle(thanksGroup, true);
  Toggle(mainGroup, false);
}

void RaterWindow::EscapeButtonAction() {
  if (Shown(mainGroup))
    NoAction();
  else if (Shown(thanksGroup))
    ThanksAction();
}

void RaterWindow::OnDestroy() {
  // Covers a window destroyed while still open, which would otherwise stay registered after its
  // end.
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
}
