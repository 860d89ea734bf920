/*
 * Runs the customisation screen around the stage: showing the pane puts the player's car there
 * with the paint-and-decal editor loaded, and hiding it restores the car and then switches the
 * stage off. SetForState changes the state and the decals bar together, so state changes go
 * through it. The plate window comes back through GoBackFromPlate, with a text when a plate was
 * bought and without one when it was just closed.
 */
#include "garage/customize/customize_car_pane.h"

#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "garage/car_showcase.h"
#include "garage/customize/customize_decals_window.h"
#include "garage/customize/plate_window.h"
#include "menu/control/menu_control.h"
#include "player/i_tutorial.h"
#include "player/player_car.h"
#include "race/audio/menu_audio.h"

// Null while there is no menu control or it has no showcase, so callers test the result.
CarShowcase* CustomizeCarPane::Showcase() {
  MenuControl* control = MenuControl::instance.Get();
  return control ? control->mainShowcase.Get() : nullptr;
}

void CustomizeCarPane::Init() {
  Pane::Init();
  if (CustomizeDecalsWindow* window = paintAndDecalsWindow.Get()) window->Init();
}

void CustomizeCarPane::WillShow() {
  Pane::WillShow();
  if (CarShowcase* showcase = Showcase()) {
    showcase->SetForCustomize();
    showcase->ShowCurrentPlayerCar();
    showcase->SetActive(true);
  }
  SetForState(CustomizeCarPaneState::PaintDecals);
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->SwitchToGarage();
}

void CustomizeCarPane::WillHide() {
  Pane::WillHide();
  if (PlateWindow* plate = plateWindow.Get()) plate->Toggle(false);
  if (CarShowcase* showcase = Showcase()) showcase->ShowCurrentPlayerCar();
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->SwitchFromGarage();
  if (ITutorial* tutorial = ITutorial::Current()) tutorial->TutorialEventCompleted(TutorialEvent::CustomizeLeft);
}

// The stage goes off only here, so the car stays in sight while the pane is still hiding.
void CustomizeCarPane::HideFinished() {
  Pane::HideFinished();
  if (CarShowcase* showcase = Showcase()) showcase->SetActive(false);
}

void CustomizeCarPane::ChoosePlateAction() {
  SetForState(CustomizeCarPaneState::Plate);
  PlayerCar* car = CarManager::Instance().CurrentPlayerCar();
  // A car without a custom plate opens the window with an empty text.
  if (PlateWindow* plate = plateWindow.Get()) plate->OpenWithText(car ? car->customPlateText : std::nullopt);
}

void CustomizeCarPane::NextAction() {
  if (MenuControl* control = MenuControl::instance.Get()) control->ShowPane(PaneType::Map, true);
}

void CustomizeCarPane::SetForState(CustomizeCarPaneState newState) {
  state = newState;
  const bool decals = state == CustomizeCarPaneState::PaintDecals;
  if (engine::GameObject* bar = decalsBar.Get()) bar->SetActive(decals);
  if (decals)
    if (CustomizeDecalsWindow* window = paintAndDecalsWindow.Get()) window->LoadCurrentPlayerCar();
}

void CustomizeCarPane::GoBackFromPlate() {
  if (PlateWindow* plate = plateWindow.Get()) plate->Toggle(false);
  SetForState(CustomizeCarPaneState::Main);
}

void CustomizeCarPane::GoBackFromPlate(const std::string& text) {
  // The car keeps the text and the stage shows it; closing is then the same as without a purchase.
  if (PlayerCar* car = CarManager::Instance().CurrentPlayerCar()) car->SetCustomPlateText(text);
  if (CarShowcase* showcase = Showcase()) showcase->SetCurrentCarPlateText(text);
  GoBackFromPlate();
}
