#pragma once
// The touch target of one popup button. It lights up while held; a release
// always clicks, and presses its popup's button only while menu input is
// enabled (a release during a pane switch does nothing else).

#include <string>
#include <string_view>

#include "core/popup_button_params.h"
#include "core/touchable.h"
#include "engine/math/vector3.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "text/rich_string_label.h"

class Popup;

class PopupButton : public Touchable {
 public:
  static constexpr std::string_view GreyButtonPath = "Prefabs/Popups/Buttons/PopupButtonGrey";
  static constexpr std::string_view GreenButtonPath = "Prefabs/Popups/Buttons/PopupButtonGreen";
  static constexpr std::string_view OrangeButtonPath = "Prefabs/Popups/Buttons/PopupButtonOrange";

  static std::string_view PathOf(PopupButtonVariant variant);
  // The variant's template under parent at the local position; null when
  // the template is missing.
  static PopupButton* Create(PopupButtonVariant variant, engine::Transform* parent, const engine::Vector3& local);

  void Init(Popup& owner, int buttonIndex);
  void SetLabel(const std::string& textId);

  void OnTouchDown() override;
  void OnTouchUp() override;

  engine::Ref<Popup> popup;
  engine::Ref<RichStringLabel> label;
  int index = 0;
};
