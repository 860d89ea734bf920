/*
 * Builds two groups on one panel, the question with its three answers and the thanks with its one
 * button, and hands them to the window as `mainGroup` and `thanksGroup`. The groups share the same
 * place, so only one is meant to be seen at a time, and the question comes first.
 */
#include "menu/windows/rater_layout.h"

#include <string>

#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/widgets/menu_parts.h"
#include "menu/windows/rater_window.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using menu_parts::Child;
using menu_parts::OverWindow;
using menu_parts::ScreenWords;

constexpr float kWindowWidth = 9, kWindowHeight = 5;
const Color kHighColor{0.2f, 0.6f, 0.3f, 1};
const Color kLowColor{0.75f, 0.45f, 0.15f, 1};
const Color kNoColor{0.4f, 0.42f, 0.48f, 1};

// Keeps the answers one size, 2.8 wide. With centres 2.9 apart they leave gaps of 0.1, and the
// outer ones end at 4.3, inside the window's half width of 4.5.
void Answer(Transform& parent, const std::string& name, Vector3 local, Color color, RaterWindow& window,
            engine::MethodDelegate action, const std::string& actionName, const char* textId) {
  menu_parts::WindowButton(parent, name, local, 2.8f, 0.9f, color, window, action, actionName, textId, 22);
}

}  // namespace

void BuildRaterWindow(RaterWindow& window) {
  menu_parts::WindowPanel(window.gameObject(), kWindowWidth, kWindowHeight);
  Transform& t = window.transform();

  // Text and answers hang under one object, so switching it switches them together.
  GameObject* question = Child(t, "RaterQuestion", {0, 0, -0.05f});
  OverWindow(*ScreenWords(question->transform(), "Text", {0, 1.2f, 0}, 26, "rater_question"));
  Answer(question->transform(), "RaterHighButton", {-2.9f, -1, 0}, kHighColor, window,
         METHOD_NAME(RaterWindow, HighAction), "rate_high", "rater_high");
  Answer(question->transform(), "RaterLowButton", {0, -1, 0}, kLowColor, window, METHOD_NAME(RaterWindow, LowAction),
         "rate_low", "rater_low");
  Answer(question->transform(), "RaterNoButton", {2.9f, -1, 0}, kNoColor, window, METHOD_NAME(RaterWindow, NoAction),
         "rate_later", "rater_no");
  window.mainGroup = question;

  // The final false creates this group inactive.
  GameObject* thanks = Child(t, "RaterThanks", {0, 0, -0.05f}, false);
  OverWindow(*ScreenWords(thanks->transform(), "Text", {0, 1.2f, 0}, 26, "rater_thanks"));
  Answer(thanks->transform(), "RaterThanksButton", {0, -1, 0}, kHighColor, window,
         METHOD_NAME(RaterWindow, ThanksAction), "rate_thanks", "popup_ok");
  window.thanksGroup = thanks;
}
