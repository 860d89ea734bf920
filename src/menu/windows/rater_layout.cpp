#include "menu/windows/rater_layout.h"

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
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
using menu_parts::kScreenTargetDepth;
using menu_parts::Panel;

constexpr float kWindowWidth = 9, kWindowHeight = 5;
constexpr int kWindowOrder = 20;
// Over the window's panel and its buttons.
constexpr int kTextOrder = kWindowOrder + 3;
const Color kWindowColor{0.08f, 0.12f, 0.22f, 0.97f};
const Color kHighColor{0.2f, 0.6f, 0.3f, 1};
const Color kLowColor{0.75f, 0.45f, 0.15f, 1};
const Color kNoColor{0.4f, 0.42f, 0.48f, 1};

// Text is drawn in the order of a renderer beside it.
void OverThePanel(engine::TextLabel& label) {
  label.gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(kTextOrder);
}

void Answer(Transform& parent, const std::string& name, Vector3 local, Color color, RaterWindow& window,
            engine::MethodDelegate action, const std::string& actionName, const char* textId) {
  GameObject* button = Child(parent, name, local);
  Panel(*button, 2.6f, 0.9f, color, kWindowOrder + 2);
  menu_parts::Touch(*button, 2.6f, 0.9f, kScreenTargetDepth, window, action, actionName);
  OverThePanel(*menu_parts::ScreenWords(button->transform(), "Label", {0, 0, -0.01f}, 24, textId));
}

}  // namespace

void BuildRaterWindow(RaterWindow& window) {
  GameObject& root = window.gameObject();
  Transform& t = root.transform();
  t.SetLocalPosition({0, 0, -1});
  Panel(root, kWindowWidth, kWindowHeight, kWindowColor, kWindowOrder);
  Child(t, "Blocker", {0, 0, -0.02f})->AddComponent<engine::BoxCollider>()->SetSize({40, 20, kScreenTargetDepth});

  GameObject* question = Child(t, "RaterQuestion", {0, 0, -0.05f});
  OverThePanel(*menu_parts::ScreenWords(question->transform(), "Text", {0, 1.2f, 0}, 30, "rater_question"));
  Answer(question->transform(), "RaterHighButton", {-2.9f, -1, 0}, kHighColor, window,
         METHOD_NAME(RaterWindow, HighAction), "rate_high", "rater_high");
  Answer(question->transform(), "RaterLowButton", {0, -1, 0}, kLowColor, window, METHOD_NAME(RaterWindow, LowAction),
         "rate_low", "rater_low");
  Answer(question->transform(), "RaterNoButton", {2.9f, -1, 0}, kNoColor, window, METHOD_NAME(RaterWindow, NoAction),
         "rate_later", "rater_no");
  window.mainGroup = question;

  GameObject* thanks = Child(t, "RaterThanks", {0, 0, -0.05f}, false);
  OverThePanel(*menu_parts::ScreenWords(thanks->transform(), "Text", {0, 1.2f, 0}, 30, "rater_thanks"));
  Answer(thanks->transform(), "RaterThanksButton", {0, -1, 0}, kHighColor, window,
         METHOD_NAME(RaterWindow, ThanksAction), "rate_thanks", "popup_ok");
  window.thanksGroup = thanks;
}
