#pragma once
// A modal dialog on the popup stack: a title, a body, a centred row of
// buttons over a darkened background. A button runs its action while the
// popup is still on the stack, then (when it closes on press) the popup
// closes and is destroyed. While active it answers the back key.

#include <functional>
#include <string>
#include <vector>

#include "core/escape_backable.h"
#include "core/popup_button_params.h"
#include "engine/math/vector2.h"
#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "garage/i_menu_screens.h"
#include "text/rich_string_label.h"

class PopupButton;

class Popup : public engine::Behaviour, public IPopup, public IEscapeBackable {
 public:
  static constexpr float kDefaultButtonSpacing = 300;
  // The entrance: the body drops this far in, the background fades in.
  static constexpr float kEntranceRise = 500;
  static constexpr float kEntranceSeconds = 0.2f;

  engine::Ref<RichStringLabel> labelDisplay;
  engine::Ref<RichStringLabel> bodyDisplay;
  std::function<void()> closeAction;
  std::vector<PopupButtonParams> buttonParams;
  // Buttons placed in the template itself (SetButtonDatas only).
  std::vector<engine::Ref<PopupButton>> buttons;
  float buttonSpacing = kDefaultButtonSpacing;
  engine::Vector2 buttonPivot;
  // The room the template gives the row, centred on its body's middle (0: no
  // bounds). A row that would leave it moves in, and one wider than it is
  // made smaller as a whole, so any count of buttons stays on the panel.
  float buttonRowWidth = 0;
  // Set as a closing press or close begins, before the action runs.
  bool willClose = false;
  bool closableByEscape = false;
  engine::Ref<engine::SpriteDisplay> background;
  engine::Ref<engine::Transform> bodyGroup;

  // The back key may close it, running closeAction.
  void Init(std::function<void()> onClose) override;
  // The back key does nothing while it is on top.
  void Init() override;

  void SetLabel(const std::string& textId) override { SetLabel(textId, {}); }
  void SetLabel(const std::string& textId, std::vector<std::string> args);
  void SetLabelExplicit(const std::string& text) override;
  void HideLabel();
  void SetBody(const std::string& textId) override { SetBody(textId, {}); }
  void SetBody(const std::string& textId, std::vector<std::string> args);
  void SetBodyExplicit(const std::string& text) override;
  void SetBodyPlain(const std::string& text) override;
  void SetButtons(std::vector<PopupButtonParams> params) override;
  void SetButtonDatas(std::vector<PopupButtonParams> params);
  // A plain popup has no picture slot.
  void SetPic(const std::string& /*picId*/) override {}

  void SetAnimated();
  void ButtonAction(int index);
  void CloseAction();
  void Close();
  void EscapeButtonAction() override;
  void SetActive(bool active);

  // The buttons spawned by SetButtons, left to right.
  const std::vector<engine::Ref<PopupButton>>& SpawnedButtons() const { return spawned; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Deregister();

  std::vector<engine::Ref<PopupButton>> spawned;
  bool registered = false;
};
