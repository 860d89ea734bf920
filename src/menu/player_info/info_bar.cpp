/*
 * Draws the player's car, money, level and fuel from PlayerData. RefreshImmediate draws everything
 * at once for Init; after Start, each change event runs Refresh, which animates the money and the
 * level. Both share RefreshFuel and skip a display that is not bound. Refresh leaves the car
 * alone, so a change of car needs ResetCar or SetCar, and both do nothing until their callbacks
 * are set.
 */
#include "menu/player_info/info_bar.h"

#include "engine/world/game_object.h"
#include "menu/player_info/fuel_display.h"
#include "menu/player_info/funds_display.h"
#include "menu/player_info/level_display.h"
#include "player/player_data.h"

void InfoBar::Start() {
  Init();
  // The handler tests this reference, so an event that arrives once the bar is gone does nothing.
  engine::Ref<InfoBar> self(this);
  changed = PlayerData::ChangedEvent.Subscribe([self] {
    if (self) self->Refresh();
  });
}

void InfoBar::OnDestroy() {
  changed.Reset();
  // Another bar may have taken the slot since; only the current holder clears it.
  if (instance.Get() == this) instance.Reset();
}

void InfoBar::Init() {
  RefreshImmediate();
  instance = this;
}

void InfoBar::Refresh() {
  if (FundsDisplay* funds = fundsDisplay.Get()) funds->Refresh();
  if (LevelDisplay* level = levelDisplay.Get()) level->SetLevel(PlayerData::Level(), PlayerData::LevelProgress());
  RefreshFuel();
}

void InfoBar::RefreshImmediate() {
  ResetCar();
  if (FundsDisplay* funds = fundsDisplay.Get()) funds->RefreshImmediate();
  if (LevelDisplay* level = levelDisplay.Get())
    level->SetLevelImmediate(PlayerData::Level(), PlayerData::LevelProgress());
  RefreshFuel();
}

void InfoBar::RefreshFuel() {
  FuelDisplay* fuel = fuelDisplay.Get();
  if (!fuel) return;
  if (PlayerData::UnlimitedFuel()) {
    fuel->SetUnlimited();
  } else {
    fuel->SetFuel(PlayerData::Fuel(), PlayerData::FuelTankExtension() ? PlayerData::kExtendedFuel : PlayerData::kBaseFuel);
  }
}

void InfoBar::Toggle(bool shown) { gameObject().SetActive(shown); }

void InfoBar::ToggleBackButton(bool shown) {
  if (backButton) backButton->SetActive(shown);
}

bool InfoBar::IsShown() const { return gameObject().activeSelf(); }

bool InfoBar::IsBackButtonShown() const { return backButton && backButton->activeSelf(); }

void InfoBar::SetBackButtonActionName(const std::string& name) {
  if (setBackButtonActionName) setBackButtonActionName(name);
}

void InfoBar::ResetCar() {
  if (showCurrentCar) showCurrentCar();
}

void InfoBar::SetCar(const CarData& car) {
  if (showCar) showCar(car);
}
