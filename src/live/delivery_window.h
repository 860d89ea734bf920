#pragma once
// The window about a car or an upgrade on its way: the wait, the price of
// skipping it, and a way to the car. So far it holds what it is set to show
// and skips a delivery for its price; its look and its show-me action come
// with the deliveries.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "content/car_data.h"
#include "engine/world/object.h"
#include "menu/control/window.h"

namespace engine {
class GameObject;
}

class DeliveryWindow : public Window {
 public:
  // The delivery window of the loaded menu scene.
  static inline engine::Ref<DeliveryWindow> instance;

  // Registers this window as the scene's one.
  void Init() { instance = this; }

  // The wait, in seconds, and the premium price of skipping it; the skip
  // runs once the price is paid.
  void SetDeliveryConfirmation(int32_t waitSeconds, int32_t skipPrice, std::function<void()> onSkip);
  // About a car (its id) / about an upgrade, shown by that object.
  void SetForCar(const CarData& car);
  void SetGameObject(engine::GameObject* shown);
  // The skip button: the premium currency is spent here, then the skip runs;
  // false (nothing skipped) when the wallet holds too little.
  bool Skip();

  int32_t waitSeconds = 0;
  int32_t skipPrice = 0;
  std::optional<std::string> carId;
  engine::Ref<engine::GameObject> shownObject;

 protected:
  void OnDestroy() override {
    if (instance.Get() == this) instance.Reset();
  }

 private:
  std::function<void()> skip;
};
