/*
 * Slides a window between its resting place and a spot `width` units to the left, and keeps the
 * back key, the two button looks and the lock in step. Show and Hide run the base class first,
 * then these extras; `registered` pairs each registration with one removal, even when Show repeats
 * or the object is destroyed while shown.
 */
#include "social/screens/social_promotion_window.h"

#include "core/device/escape_button_handler.h"
#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "services/connectivity.h"
#include "social/social_popups.h"

namespace {

void Toggle(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void SocialPromotionWindow::SetActive(bool shown) {
  active = shown;
  engine::Transform& self = transform();
  // Captured on the first move alone, so a call made mid-slide still measures from the true rest:
  // with rest X 300 and width 500, shown goes to -200.
  if (!restPosition) restPosition = self.localPosition();
  const float x = restPosition->x - (shown ? width : 0);
  if (slide) slide->Kill();
  slide = engine::Tweens::LocalMoveX(self, x, kSlideSeconds);
  slide->SetEase(engine::Ease::OutQuad)->SetOwner(*this);
}

void SocialPromotionWindow::Show() {
  Window::Show();
  if (!registered) EscapeButtonHandler::Register(*this);
  registered = true;
  Toggle(buttonOff, false);
  Toggle(buttonOn, true);
  if (engine::BoxCollider* lock = lockCol.Get()) lock->SetEnabled(true);
  if (!Connectivity::IsInternetConnected()) CreateNoNetPopup();
}

void SocialPromotionWindow::Hide() {
  Window::Hide();
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
  Toggle(buttonOff, true);
  Toggle(buttonOn, false);
  if (engine::BoxCollider* lock = lockCol.Get()) lock->SetEnabled(false);
  Toggle(underlay, false);
}

void SocialPromotionWindow::CreateNoNetPopup() {
  SocialPopups::OpenNoConnection([self = engine::Ref<SocialPromotionWindow>(this)] {
    if (self) self->CloseNoInternetWindow();
  });
}

void SocialPromotionWindow::ConnectionState(bool connected) {
  if (!connected) CreateNoNetPopup();
}

void SocialPromotionWindow::OnDestroy() {
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
}
