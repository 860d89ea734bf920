#pragma once
// The strip across the top of every pane that has one: the current car, the
// money, the level and the fuel, and a back button. So far it is shown and
// hidden with its back button as the panes ask; its displays join it with
// the menus' top bar.

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class GameObject;
}

class InfoBar : public engine::Behaviour {
 public:
  // The bar of the loaded menu scene.
  static inline engine::Ref<InfoBar> instance;

  // The whole bar.
  void Toggle(bool shown);
  void ToggleBackButton(bool shown);
  bool IsShown() const;
  bool IsBackButtonShown() const;
  // The car display shows the current car again (after a change of car or
  // of its fitted upgrades).
  void ResetCar() { ++carResets; }

  engine::Ref<engine::GameObject> backButton;
  int carResets = 0;

 protected:
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance.Get() == this) instance.Reset();
  }
};
