#pragma once
// What the garage's helpers ask of the menu framework and its screens:
// popups, panes, the dealer, the garage screen and the top bar. The menus
// live above the garage and register themselves when they are created;
// without them there is nothing to show, and a caller logs that and does
// without.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/i_popup.h"
#include "core/pane_type.h"
#include "core/registered_service.h"

class IMenuScreens : public RegisteredService<IMenuScreens> {
 public:
  virtual ~IMenuScreens() = default;

  // A standard popup / a large character popup, pushed on the popup stack;
  // the menus own it.
  virtual IPopup* GetCleanPopup() = 0;
  virtual IPopup* GetCleanBigCharPopup() = 0;

  // Shows the pane of that type over the current one; with
  // `keepCurrentOnStack` the current pane stays on the back stack.
  virtual void ShowPane(PaneType type, bool keepCurrentOnStack) = 0;
  virtual void RefreshCurrentPane() = 0;
  // Fits stages that bring the current car within the rating limit and
  // starts the race last chosen on the map again.
  virtual void AutoAdjustAndGoRace(int32_t ratingLimit) = 0;
  // The quick-upgrade window for a rating limit, with the race's target time
  // (milliseconds) and tier.
  virtual void ShowQuickUpgrades(int32_t ratingLimit, int32_t targetTime, int32_t tier) = 0;

  // The dealer shows the cars of a tier / exactly one car / a maker's cars.
  virtual void DealerSetForSpecificTier(int32_t tier) = 0;
  virtual void DealerSetForSpecificCar(const std::string& carId) = 0;
  virtual void DealerSetForSpecificManufacturer(const std::string& manufacturerId) = 0;
  // The garage opens on that tier the next time it is shown.
  virtual void GarageForceTier(int32_t tier) = 0;
  // The top bar shows the current car again.
  virtual void InfoBarResetCar() = 0;
};
