#pragma once
// The strip across the top of every pane that has one: the current car, the
// money, the level and the fuel, and a back button. It follows the player
// data: every change counts the money up or down, moves the level bar and
// redraws the fuel gauge.

#include <functional>
#include <string>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/object.h"

namespace engine {
class GameObject;
}  // namespace engine

class CarData;
class FundsDisplay;
class FuelDisplay;
class LevelDisplay;
class MenuButton;

class InfoBar : public engine::Behaviour {
 public:
  // The bar of the loaded menu scene.
  static inline engine::Ref<InfoBar> instance;

  engine::Ref<FundsDisplay> fundsDisplay;
  engine::Ref<LevelDisplay> levelDisplay;
  engine::Ref<FuelDisplay> fuelDisplay;
  engine::Ref<engine::GameObject> backButton;
  // The car badge is the garage's (name, tier icon, rating; a press opens
  // the garage): its layout gives the bar these two ways to draw it.
  std::function<void()> showCurrentCar;
  std::function<void(const CarData&)> showCar;

  // Draws car, money, level and fuel at once, then becomes the instance.
  void Init();
  // The animated redraw on every change of the player data.
  void Refresh();
  void RefreshImmediate();
  // The whole bar.
  void Toggle(bool shown);
  void ToggleBackButton(bool shown);
  bool IsShown() const;
  bool IsBackButtonShown() const;
  // The tag the tutorial's action gate checks on the back button; a screen
  // that sets its own gives this one back when it hides.
  static constexpr const char* kBackActionName = "back";
  void SetBackButtonActionName(const std::string& name);
  // The car display shows the current car again (after a change of car or
  // of its fitted upgrades).
  void ResetCar();
  // The car display shows that catalogue car (the dealer's car under view).
  void SetCar(const CarData& car);

  // Sets the back button's action tag (its button comes with the scene).
  std::function<void(const std::string&)> setBackButtonActionName;

 protected:
  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshFuel();
  engine::Subscription changed;
};
