#pragma once
// The results screen's bottom bar: share after a win, restart after a loss,
// and at most one offer (free fuel by video, a refill, upgrades, the
// mechanic's boost, the dealer's special promotion), decided once per
// screen. The offer's button calls the screen's action by name.

#include <cstdint>

#include "content/race_variant.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "menu/widgets/menu_button.h"
#include "text/rich_string_label.h"

class ResultsButtonGroup : public engine::Behaviour {
 public:
  // The share and restart buttons and the five offer icons; not the bar.
  void SetAllActive(bool active);
  // No share, no restart, no offer.
  void SetForUnlockedTier();
  void SetFor(bool won, RaceVariant variant, int32_t playerTimeMillis, int32_t opponentTimeMillis);

  engine::Ref<engine::GameObject> shareButton;
  engine::Ref<engine::GameObject> restartButton;
  engine::Ref<engine::GameObject> freeFuelIcon;
  engine::Ref<engine::GameObject> refillIcon;
  engine::Ref<engine::GameObject> upgradeIcon;
  engine::Ref<engine::GameObject> boostIcon;
  engine::Ref<engine::GameObject> dealerIcon;
  engine::Ref<engine::GameObject> middleGroup;
  engine::Ref<MenuButton> middleButton;
  engine::Ref<RichStringLabel> description;

 private:
  void Offer(engine::GameObject* icon, const char* textId, engine::MethodDelegate action);
  void NoOffer();
};
