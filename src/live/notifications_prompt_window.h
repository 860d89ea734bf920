#pragma once
// The soft question whether the game may send notifications about a topic,
// over the menu. Its look per topic comes from its layout; the player must
// answer with one of its two buttons, the back key does nothing while it is
// open. The answer is stored and reported, then the window closes.

#include <array>
#include <optional>

#include "core/escape_backable.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "live/notifications.h"
#include "menu/control/window.h"

namespace engine {
class GameObject;
}

class NotificationsPromptWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(NotificationsPromptWindow, Window, AllowAction, CloseAction)

 public:
  // Shows the window with the topic's look.
  void ShowFor(NotificationTopic topic);
  void Show() override;
  void Hide() override;
  void AllowAction();
  void CloseAction();
  void EscapeButtonAction() override {}

  std::optional<NotificationTopic> shownTopic;
  // Each topic's texts, by topic; the one of the shown topic is active.
  std::array<engine::Ref<engine::GameObject>, 4> topicGroups;

 protected:
  void OnDestroy() override;

 private:
  void Decide(bool allowed);
  bool registered = false;
};
