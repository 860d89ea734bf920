#pragma once
// The soft question whether the game may send notifications about a topic.
// So far a bare window that comes up for its topic; its texts and its
// answers come with the main screen.

#include <optional>

#include "live/notifications.h"
#include "menu/control/window.h"

class NotificationsPromptWindow : public Window {
 public:
  // Comes up asking about the topic; the player counts as asked in this run.
  void ShowFor(NotificationTopic topic) {
    shownTopic = topic;
    Notifications::MarkAsked(topic);
    Show();
  }

  std::optional<NotificationTopic> shownTopic;
};
