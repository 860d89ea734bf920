/*
 * Spawns a button from its variant's template and turns touches into calls on the owning popup.
 * Init must bind the popup and the index before a release can do anything there; the button keeps
 * no action of its own and passes only its index to ButtonAction.
 */
#include "menu/popups/popup_button.h"

#include "core/creation_helper.h"
#include "engine/world/game_object.h"
#include "menu/control/menu_control.h"
#include "menu/popups/popup.h"
#include "menu/widgets/menu_button_flash.h"
#include "race/audio/menu_audio.h"

std::string_view PopupButton::PathOf(PopupButtonVariant variant) {
  switch (variant) {
    case PopupButtonVariant::Green:
      return GreenButtonPath;
    case PopupButtonVariant::Orange:
      return OrangeButtonPath;
    case PopupButtonVariant::Grey:
      break;
  }
  // Grey leaves the switch to land here, as does a value outside the listed variants.
  return GreyButtonPath;
}

PopupButton* PopupButton::Create(PopupButtonVariant variant, engine::Transform* parent,
                                 const engine::Vector3& local) {
  PopupButton* button = CreationHelper::SpawnLocal<PopupButton>(PathOf(variant), parent, local);
  // Laid out in its popup's units, whatever the popup's scale.
  if (button) button->transform().SetLocalScale(engine::Vector3::One());
  return button;
}

void PopupButton::Init(Popup& owner, int buttonIndex) {
  popup = &owner;
  index = buttonIndex;
}

void PopupButton::SetLabel(const std::string& textId) {
  if (RichStringLabel* caption = label.Get()) caption->RefreshWithId(textId);
}

void PopupButton::OnTouchDown() {
  Touchable::OnTouchDown();
  if (!MenuControl::InputEnabled()) return;
  if (MenuButtonFlash* flash = gameObject().GetComponent<MenuButtonFlash>()) flash->OnPress();
}

void PopupButton::OnTouchUp() {
  Touchable::OnTouchUp();
  // The flash is released before the input check, so a button pressed while input was enabled does
  // not stay lit if input is disabled meanwhile.
  if (MenuButtonFlash* flash = gameObject().GetComponent<MenuButtonFlash>()) flash->OnRelease();
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayButtonSound();
  if (!MenuControl::InputEnabled()) return;
  // Kept last, because a closing press destroys the popup that holds this button.
  if (Popup* owner = popup.Get()) owner->ButtonAction(index);
}
