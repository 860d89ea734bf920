#pragma once
// The player's own cars, one tier at a time, on the menu's car stage: the
// name between arrows, the figures with the fitted stages, a use button or,
// while the car is on its way, the countdown with a premium skip. A row of
// tier markers switches the tier; markers or a counter give the position.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/pane.h"
#include "player/player_car.h"

class CarShowcase;
class CompactList;
class DeliveryButtonGroup;
class OptionCycler;
class StatDisplayGroup;
class ToggleMenuButton;

class GaragePane : public Pane {
  CALLABLE_METHODS(GaragePane, Pane, Refresh, UseAction, SkipDeliveryAction)

 public:
  // Above this many cars a counter stands in for the markers.
  static constexpr int kMaxMarkers = 20;

  GaragePane() { type = PaneType::Garage; }

  std::vector<PlayerCar*> cars;
  engine::Ref<CompactList> tierFilterList;
  engine::Ref<CompactList> carList;
  PlayerCar* currentCar = nullptr;
  int carIndex = 0;
  engine::Ref<OptionCycler> carCycler;
  engine::Ref<StatDisplayGroup> statDisplay;
  engine::Ref<engine::GameObject> noCars;
  engine::Ref<ToggleMenuButton> useButton;
  engine::Ref<engine::TextLabel> carCountDisplay;
  engine::Ref<DeliveryButtonGroup> deliveryButton;
  std::string forcedCarId;
  std::optional<int32_t> forcedTier;
  // The tier shown.
  int32_t shownTier = 0;

  void ForceCar(const std::string& carId) { forcedCarId = carId; }
  void ForceTier(int32_t tier) { forcedTier = tier; }

  void HideFinished() override;
  void WillShow() override;
  void Refresh() override { ShowCurrentCar(); }
  void Init() override;

  void UseAction();
  void SkipDeliveryAction();
  void ChangeCar(int step);
  void TierChanged(const std::string& tierText);

  void LoadCarsForTier(int32_t tier);
  void LoadAllCars();
  void LoadCars(std::vector<PlayerCar*> tierCars);
  void ShowCurrentCar();
  bool ShouldShowNumericList() const { return cars.size() > static_cast<size_t>(kMaxMarkers); }
  void DeliverySkipConfirmed();
  CarShowcase* Showcase() const;

 private:
  void CreateList();
  // The car the garage opens on: the forced one when owned, else the current
  // one; none when the player owns neither.
  PlayerCar* StartCar();
};
