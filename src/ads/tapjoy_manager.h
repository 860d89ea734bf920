#pragma once
// The offerwall's facade for the menus. It has no object in this game: the
// switch that would let Init make one is on for good, and the offerwall's
// work is done by the menu scene's PlacementOfferwall.

#include <string_view>

#include "engine/world/component.h"

class TapjoyManager : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "TapjoyManager";

  // Nothing clears it.
  static inline bool offerwallDisabled = true;

  // Would make the manager under the persistent anchor; while the switch is
  // on it does nothing.
  static void Init();
  // Null unless Init made one.
  static TapjoyManager* Instance();
  static bool IsTapjoyEnabled() { return true; }
  // Opens the offerwall through the enabled offerwall component; without one
  // (no menu scene) it only logs.
  static void ShowOffers();
};
