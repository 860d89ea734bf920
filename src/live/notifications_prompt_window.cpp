/*
 * Shows one topic's question and turns the pressed button into a stored and reported answer.
 * ShowFor sets the topic that Decide later reads, and the registered flag keeps the escape
 * handler's registration paired across Show, Hide and OnDestroy.
 */
#include "live/notifications_prompt_window.h"

#include "core/device/escape_button_handler.h"
#include "engine/world/game_object.h"
#include "services/analytics.h"

void NotificationsPromptWindow::ShowFor(NotificationTopic topic) {
  shownTopic = topic;
  for (size_t index = 0; index < topicGroups.size(); ++index)
    if (engine::GameObject* group = topicGroups[index].Get())
      group->SetActive(static_cast<size_t>(topic) == index);
  Show();
}

void NotificationsPromptWindow::Show() {
  Window::Show();
  // A repeated Show must not register the window twice.
  if (!registered) EscapeButtonHandler::Register(*this);
  registered = true;
}

void NotificationsPromptWindow::Hide() {
  Window::Hide();
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
}

void NotificationsPromptWindow::AllowAction() { Decide(true); }

void NotificationsPromptWindow::CloseAction() { Decide(false); }

void NotificationsPromptWindow::Decide(bool allowed) {
  // Show can be called without ShowFor; with no topic there is nothing to store or report.
  if (!shownTopic) {
    Hide();
    return;
  }
  const NotificationTopic topic = *shownTopic;
  if (Notifications* notifications = Notifications::instance()) notifications->MarkAskedForNotifs(topic, allowed);
  AnalyticsParameters answer;
  answer["screen"] = std::string(NotificationTopicName(topic));
  answer["have_allowed"] = allowed;
  Analytics::ReportEvent("notification_popup", answer);
  Hide();
}

void NotificationsPromptWindow::OnDestroy() {
  // Covers a window destroyed while still open, for which Hide has not run.
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
}
