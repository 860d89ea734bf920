#include "social/screens/social_promotion_window.h"

#include "core/device/escape_button_handler.h"
#include "core/i_popup_service.h"
#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "services/connectivity.h"

namespace {

void Toggle(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void SocialPromotionWindow::SetActive(bool shown) {
  active = shown;
  engine::Transform& self = transform();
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
  IPopupService* popups = IPopupService::Current();
  IPopup* popup = popups ? popups->GetCleanPopup() : nullptr;
  if (!popup) return;
  engine::Ref<SocialPromotionWindow> self(this);
  const auto close = [self] {
    if (self) self->CloseNoInternetWindow();
  };
  popup->Init(close);
  popup->SetLabel("popup_no_net_label");
  popup->SetBody("popup_no_net");
  popup->SetButtons({PopupButtonParams(PopupButtonVariant::Green, close, true, "popup_ok")});
}

void SocialPromotionWindow::ConnectionState(bool connected) {
  if (!connected) CreateNoNetPopup();
}

void SocialPromotionWindow::OnDestroy() {
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
}
