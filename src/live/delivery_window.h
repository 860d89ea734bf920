#pragma once
// The window about a car or an upgrade on its way: the wait, the price of
// skipping it, and a way to the car. So far a bare window registered as the
// scene's delivery window; its contents come with the deliveries.

#include "engine/world/object.h"
#include "menu/control/window.h"

class DeliveryWindow : public Window {
 public:
  // The delivery window of the loaded menu scene.
  static inline engine::Ref<DeliveryWindow> instance;

  // Registers this window as the scene's one.
  void Init() { instance = this; }

 protected:
  void OnDestroy() override {
    if (instance.Get() == this) instance.Reset();
  }
};
