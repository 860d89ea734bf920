/*
 * Runs a dialog from its entrance to its destruction. Init decides whether the back key closes it
 * and starts the entrance; the setters then fill texts and buttons, skipping a display that is not
 * bound. Each button holds only its index, and ButtonAction looks that up in buttonParams, so the
 * list must stay in step with the buttons. Closing presses and CloseAction both end in Close, but
 * only CloseAction runs closeAction.
 */
#include "menu/popups/popup.h"

#include <algorithm>
#include <utility>

#include "core/device/escape_button_handler.h"
#include "core/device/renderer_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/render/rich_text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"

void Popup::Init(std::function<void()> onClose) {
  closeAction = std::move(onClose);
  closableByEscape = true;
  SetAnimated();
}

void Popup::Init() {
  closableByEscape = false;
  SetAnimated();
}

void Popup::SetLabel(const std::string& textId, std::vector<std::string> args) {
  if (RichStringLabel* label = labelDisplay.Get()) label->Refresh(textId, std::move(args));
}

void Popup::SetLabelExplicit(const std::string& text) {
  if (RichStringLabel* label = labelDisplay.Get()) label->SetText(text);
}

void Popup::HideLabel() {
  if (RichStringLabel* label = labelDisplay.Get()) label->gameObject().SetActive(false);
}

void Popup::SetBody(const std::string& textId, std::vector<std::string> args) {
  if (RichStringLabel* body = bodyDisplay.Get()) body->Refresh(textId, std::move(args));
}

void Popup::SetBodyExplicit(const std::string& text) {
  if (RichStringLabel* body = bodyDisplay.Get()) body->SetText(text);
}

void Popup::SetBodyPlain(const std::string& text) {
  RichStringLabel* body = bodyDisplay.Get();
  if (!body) return;
  // The label is initialised before its display is read. Icon tags and rich text are then turned
  // off ahead of SetText, so the new text is set with both already off.
  if (!body->initialised) body->Init();
  if (SpritableRichText* display = body->display.Get()) {
    display->iconTags.clear();
    if (engine::RichTextLabel* label = display->richText.Get()) label->SetRichText(false);
  }
  body->SetText(text);
}

void Popup::SetButtons(std::vector<PopupButtonParams> params) {
  buttonParams = std::move(params);
  const int count = static_cast<int>(buttonParams.size());
  // Under bodyGroup the buttons move with the body during the entrance; without one they hang from
  // the popup itself.
  engine::Transform* parent = bodyGroup ? bodyGroup.Get() : &transform();
  std::vector<PopupButton*> row;
  float widest = 0;
  for (int i = 0; i < count; ++i) {
    PopupButton* button = PopupButton::Create(buttonParams[static_cast<size_t>(i)].variant, parent,
                                              {buttonPivot.x, buttonPivot.y, 0});
    // A null button is stored too, so positions in row match those in buttonParams; a button that
    // failed to spawn leaves a gap and the others keep their places and indices.
    row.push_back(button);
    if (!button) continue;
    if (const auto* box = button->GetComponent<engine::BoxCollider>())
      widest = std::max(widest, box->size().x * button->transform().localScale().x);
    button->Init(*this, i);
    button->SetLabel(buttonParams[static_cast<size_t>(i)].labelId);
    spawned.emplace_back(button);
  }
  // Centred on the pivot; within the row's room, moved in and then made
  // smaller as a whole when it does not fit.
  const float gaps = static_cast<float>(std::max(count - 1, 0));
  // Three buttons 400 wide at spacing 300 span 2 * 300 + 400 = 1000. In a row width of 800 the
  // scale is 0.8, the spacing 240 and the centre 0, so the buttons stand at -240, 0 and 240 and
  // their outer edges at -400 and 400.
  float spacing = buttonSpacing, scale = 1, centre = buttonPivot.x;
  if (buttonRowWidth > 0 && count > 0) {
    const float span = gaps * buttonSpacing + widest;
    if (span > buttonRowWidth) {
      scale = buttonRowWidth / span;
      spacing *= scale;
      centre = 0;
    } else {
      const float half = (buttonRowWidth - span) / 2;
      // With the same span of 1000 in a width of 1200, half is 100, so a pivot at x 150 is pulled
      // back to 100 and the right edge lands on 600.
      centre = std::clamp(centre, -half, half);
    }
  }
  const float first = centre - gaps * spacing * 0.5f;
  for (int i = 0; i < count; ++i) {
    PopupButton* button = row[static_cast<size_t>(i)];
    if (!button) continue;
    engine::Transform& at = button->transform();
    at.SetLocalPosition({first + static_cast<float>(i) * spacing, buttonPivot.y, 0});
    if (scale < 1) at.SetLocalScale(at.localScale() * scale);
  }
}

void Popup::SetButtonDatas(std::vector<PopupButtonParams> params) {
  buttonParams = std::move(params);
  // The shorter list sets the limit: surplus template buttons stay unbound, and surplus params
  // have no button to press them.
  const size_t bound = std::min(buttonParams.size(), buttons.size());
  for (size_t i = 0; i < bound; ++i) {
    PopupButton* button = buttons[i].Get();
    if (!button) continue;
    button->Init(*this, static_cast<int>(i));
    button->SetLabel(buttonParams[i].labelId);
  }
}

void Popup::SetAnimated() {
  engine::Transform* body = bodyGroup.Get();
  if (!body) return;
  engine::Vector3 local = body->localPosition();
  // The present height is taken as the resting place, so this must run while the body is at rest.
  // The body is then lifted and eased back down.
  const float restY = local.y;
  local.y += kEntranceRise;
  body->SetLocalPosition(local);
  engine::Tweens::LocalMoveY(*body, restY, kEntranceSeconds)->SetEase(engine::Ease::OutSine)->SetOwner(*this);
  engine::SpriteDisplay* shade = background.Get();
  if (!shade) return;
  // The target alpha is read before the shade is made transparent; read afterwards, it would be 0
  // and the fade would go nowhere.
  const float alpha = shade->material()->color().a;
  RendererExtensions::SetMaterialAlpha(*shade, 0);
  engine::Ref<engine::SpriteDisplay> target(shade);
  engine::Tweens::Float(0, alpha, kEntranceSeconds,
                        [target](float a) {
                          if (engine::SpriteDisplay* live = target.Get()) RendererExtensions::SetMaterialAlpha(*live, a);
                        })
      ->SetEase(engine::Ease::OutCubic)
      ->SetOwner(*this);
}

void Popup::ButtonAction(int index) {
  if (index < 0 || index >= static_cast<int>(buttonParams.size())) return;
  // A copy: the action may reach this popup again.
  const PopupButtonParams params = buttonParams[static_cast<size_t>(index)];
  if (params.closeOnPress) willClose = true;
  if (params.action) params.action();
  // The close flag comes from the copy, since the action may have replaced buttonParams.
  if (params.closeOnPress) Close();
}

void Popup::CloseAction() {
  willClose = true;
  if (closeAction) {
    // Copied for the same reason as in ButtonAction: the action may assign closeAction while it
    // runs.
    const std::function<void()> action = closeAction;
    action();
  }
  Close();
}

void Popup::Close() {
  // The event goes out before the destruction, so its subscribers are handed an object that has
  // not yet been destroyed.
  EventExtensions::Fire(PopupManager::PopupClosedEvent, &gameObject());
  engine::Destroy(&gameObject());
}

void Popup::EscapeButtonAction() {
  if (closableByEscape) CloseAction();
}

void Popup::SetActive(bool active) { gameObject().SetActive(active); }

void Popup::OnEnable() {
  // The flag pairs each registration with one removal, although both OnDisable and OnDestroy call
  // Deregister.
  if (registered) return;
  EscapeButtonHandler::Register(*this);
  registered = true;
}

void Popup::OnDisable() { Deregister(); }

void Popup::OnDestroy() { Deregister(); }

void Popup::Deregister() {
  if (!registered) return;
  EscapeButtonHandler::Deregister(*this);
  registered = false;
}
