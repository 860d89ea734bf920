#include "menu_scene/quit_question_layout.h"

#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/widgets/menu_parts.h"

namespace {

using engine::GameObject;
using engine::Transform;

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::ScreenWords;

}  // namespace

GameObject* BuildQuitQuestion(Transform& parent) {
  // Labels draw at the order of a label without a renderer (0), so the
  // panels share it and nearer is drawn later.
  constexpr int kQuestionOrder = 0;
  GameObject* quit = Child(parent, "QuitConfirmPopup", {}, false);
  quit->transform().SetLocalPosition({0, 0, -1});
  Panel(*quit, 7, 3.5f, {0.08f, 0.12f, 0.25f, 1}, kQuestionOrder);
  ScreenWords(quit->transform(), "Question", {0, 0.7f, -0.01f}, 30, "menu_quit_question");
  // While it asks, a tap anywhere but on its buttons reaches nothing.
  menu_parts::TouchBlocker(quit->transform(), -0.005f);
  const struct {
    const char* name;
    float x;
    engine::Color color;
    const char* textId;
  } buttons[] = {{"QuitYesButton", -1.6f, {0.2f, 0.6f, 0.3f, 1}, "menu_quit_yes"},
                 {"QuitNoButton", 1.6f, {0.45f, 0.45f, 0.5f, 1}, "menu_quit_no"}};
  for (const auto& button : buttons) {
    GameObject* object = Child(quit->transform(), button.name);
    object->transform().SetLocalPosition({button.x, -0.8f, -0.01f});
    Panel(*object, 2.6f, 1, button.color, kQuestionOrder);
    ScreenWords(object->transform(), "Label", {0, 0, -0.01f}, 26, button.textId);
  }
  return quit;
}

