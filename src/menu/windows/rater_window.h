#pragma once
// The question whether the player likes the game enough to rate it, opened
// by the store-rating prompt when its rules say so. The player's answer goes
// to the rater; a high or low answer is thanked, "not now" (or the back key
// on the question) puts the question off. On the thanks the back key only
// closes.

#include "core/escape_backable.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/window.h"

namespace engine {
class GameObject;
}

class RaterWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(RaterWindow, Window, HighAction, LowAction, NoAction, ThanksAction)

 public:
  // The question with its three answers, and the thanks with its button.
  engine::Ref<engine::GameObject> mainGroup;
  engine::Ref<engine::GameObject> thanksGroup;

  void Show() override;
  void Hide() override;
  void HighAction();
  void LowAction();
  void NoAction();
  void ShowThanks();
  void ThanksAction() { Hide(); }
  void EscapeButtonAction() override;

 protected:
  void OnDestroy() override;

 private:
  static bool Shown(const engine::Ref<engine::GameObject>& group);
  bool registered = false;
};
