#pragma once
// The tutorial's pointing hints in the menu scene: one object per hint, shown
// to point the player at the next thing to press. The main screen's, the
// map's and the dealer's follow the tutorial's steps; the car screens switch
// their own through these fields.

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/object.h"

namespace engine {
class GameObject;
}

class MenuTutorialItems : public engine::Behaviour {
 public:
  static inline engine::Ref<MenuTutorialItems> instance;

  engine::Ref<engine::GameObject> dealerGoBack, dealerCarSwitch, dealerColorSwitch, dealerBuy;
  engine::Ref<engine::GameObject> goMap, goRace, raceCosts;
  engine::Ref<engine::GameObject> getMoneyForUpgrades, goUpgrades, mapBack;
  engine::Ref<engine::GameObject> customizeColor, customizeDecal, customizeBuy, customizeLeave;
  engine::Ref<engine::GameObject> mechanicBuy, mechanicLeave;
  engine::Ref<engine::GameObject> upgradeBuy, upgradeEngine, upgradeChange, upgradeLeave;

  // The hints of the main screen, the map and the dealer from the steps.
  void Refresh();
  // A race started while the zone race is explained: its fuel cost shows in
  // place of the pointer to the race.
  void SetForRaceWillStart();

 protected:
  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subscription stepChanged;
};
