#pragma once
// The promotion's window: it slides in from the right edge by `width` units
// and back to where it first stood; the object itself stays active. While it
// is shown the back key hides it, its lock takes the taps meant for the
// screen under it, and the open button wears its "on" look. Offline it opens
// with the no-connection popup, whose button hides it again.

#include <optional>

#include "core/escape_backable.h"
#include "engine/animation/tween.h"
#include "engine/math/vector3.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/window.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

class SocialPromotionWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(SocialPromotionWindow, Window, Show, Hide, CloseNoInternetWindow)

 public:
  static constexpr float kSlideSeconds = 0.35f;

  // The slide, in the window's parent's units.
  float width = 500;
  std::optional<engine::Vector3> restPosition;
  engine::Ref<engine::GameObject> buttonOn, buttonOff;
  engine::Ref<engine::BoxCollider> lockCol;
  engine::Ref<engine::GameObject> underlay;

  void Show() override;
  void Hide() override;
  bool IsActive() const override { return active; }
  // The move: shown, rest X less the width; hidden, rest X.
  void SetActive(bool shown) override;
  void EscapeButtonAction() override { Hide(); }
  void CloseNoInternetWindow() { Hide(); }
  void CreateNoNetPopup();
  // A lost connection tells the player; a found one changes nothing.
  void ConnectionState(bool connected);

 protected:
  void OnDestroy() override;

 private:
  bool active = false;
  bool registered = false;
  engine::TweenPtr slide;
};
