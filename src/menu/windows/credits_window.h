#pragma once
// The credits, opened from the options: the game data's credits in a label
// that a vertical roller scrolls from the first line to the last. The label
// is laid out a moment after showing, so the roller's end is taken then.

#include "core/escape_backable.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/window.h"

namespace engine {
class RichTextLabel;
}
class VerticalRoller;

class CreditsWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(CreditsWindow, Window, RefreshRollerEnd, HideAction)

 public:
  static constexpr float kRollerEndDelay = 0.3f;

  engine::Ref<engine::RichTextLabel> label;
  engine::Ref<VerticalRoller> roller;

  void Show() override;
  void Hide() override;
  void RefreshRollerEnd();
  void HideAction();
  void EscapeButtonAction() override;
};
