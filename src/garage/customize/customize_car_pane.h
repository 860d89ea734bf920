#pragma once
// The current car dressed on the stage: the paint-and-decal editor, shown
// each time the pane shows, and the custom plate. On leaving, the stage goes
// back to the car's saved look, so an unbought preview never stays.

#include <string>

#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "garage/customize/customize_car_pane_state.h"
#include "menu/control/pane.h"

namespace engine {
class GameObject;
}
class CarShowcase;
class CustomizeDecalsWindow;
class PlateWindow;

class CustomizeCarPane : public Pane {
  CALLABLE_METHODS(CustomizeCarPane, Pane, PaintDecalsAction, ChoosePlateAction, NextAction)

 public:
  CustomizeCarPane() { type = PaneType::Customize; }

  engine::Ref<engine::GameObject> mainBar, customizeBar, decalsBar;
  engine::Ref<CustomizeDecalsWindow> paintAndDecalsWindow;
  // Opened by the plate action; closed by its own buttons.
  engine::Ref<PlateWindow> plateWindow;
  CustomizeCarPaneState state = CustomizeCarPaneState::Main;

  void HideFinished() override;
  void WillShow() override;
  void Init() override;
  void WillHide() override;

  void PaintDecalsAction() { SetForState(CustomizeCarPaneState::PaintDecals); }
  void ChoosePlateAction();
  void NextAction();
  void SetForState(CustomizeCarPaneState newState);
  void GoBackFromPlate();
  void GoBackFromPlate(const std::string& text);
  static CarShowcase* Showcase();
};
