/*
 * Builds the prompt window's panel, title, topic groups and two buttons in code. The groups go
 * into the window's topicGroups, from which ShowFor later activates one, and the buttons call the
 * window's AllowAction and CloseAction.
 */
#include "live/notifications_prompt_layout.h"

#include <string>

#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "live/notifications_prompt_window.h"
#include "menu/widgets/menu_parts.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using menu_parts::Child;
using menu_parts::OverWindow;
using menu_parts::ScreenWords;

constexpr float kWindowWidth = 13, kWindowHeight = 5.6f;
const Color kAllowColor{0.2f, 0.6f, 0.3f, 1};
const Color kCloseColor{0.4f, 0.42f, 0.48f, 1};

struct TopicLook {
  NotificationTopic topic;
  const char* name;
  const char* textId;
  // The band behind the question.
  Color color;
};
// A new topic needs a row here as well as room in the window's topicGroups, which holds four.
const TopicLook kLooks[] = {
    {NotificationTopic::Fuel, "FuelPrompt", "notif_prompt_fuel", {0.85f, 0.5f, 0.1f, 1}},
    {NotificationTopic::Daily, "DailyPrompt", "notif_prompt_daily", {0.75f, 0.15f, 0.15f, 1}},
    {NotificationTopic::Upgrade, "UpgradePrompt", "notif_prompt_upgrade", {0.15f, 0.4f, 0.8f, 1}},
    {NotificationTopic::Car, "CarPrompt", "notif_prompt_car", {0.55f, 0.2f, 0.7f, 1}},
};

}  // namespace

void BuildNotificationsPromptWindow(NotificationsPromptWindow& window) {
  menu_parts::WindowPanel(window.gameObject(), kWindowWidth, kWindowHeight);
  Transform& t = window.transform();
  OverWindow(*ScreenWords(t, "Title", {0, 2.0f, -0.05f}, 34, "notif_prompt_label"));

  for (const TopicLook& look : kLooks) {
    // The groups all sit at the same place, so they would overlap if more than one were active.
    GameObject* group = Child(t, look.name, {0, 0.45f, -0.05f}, false);
    menu_parts::Panel(*group, kWindowWidth - 1, 1.7f, look.color, menu_parts::kWindowOrder + 1);
    OverWindow(*ScreenWords(group->transform(), "Text", {0, 0, -0.01f}, 24, look.textId));
    // Stored by the topic's value, which ShowFor compares with the index; the order of the rows in
    // kLooks therefore does not matter.
    window.topicGroups[static_cast<size_t>(look.topic)] = group;
  }

  // Both presses are wired to methods that the window also lists in CALLABLE_METHODS, so renaming
  // one means changing both places.
  menu_parts::WindowButton(t, "NotifAllowButton", {-2.4f, -1.75f, -0.05f}, 4, 0.95f, kAllowColor, window,
                           METHOD_NAME(NotificationsPromptWindow, AllowAction), "notif_allow", "notif_prompt_allow", 26);
  menu_parts::WindowButton(t, "NotifCloseButton", {2.4f, -1.75f, -0.05f}, 4, 0.95f, kCloseColor, window,
                           METHOD_NAME(NotificationsPromptWindow, CloseAction), "notif_close", "popup_no_thanks", 26);
}
