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

#include "core/pane_type.h"
#include "core/popup_button_params.h"
#include "core/registered_service.h"

// A popup on the popup stack, as handed out clean by the menus.
class IPopup {
 public:
  virtual ~IPopup() = default;

  // The back key may close it, running `onClose` (may be empty); starts the
  // entrance. Called first, before the texts and buttons.
  virtual void Init(std::function<void()> onClose) = 0;
  // The translation of a text id as the title / the body.
  virtual void SetLabel(const std::string& textId) = 0;
  virtual void SetBody(const std::string& textId) = 0;
  // A ready text (colour mark-up allowed) as the body.
  virtual void SetBodyExplicit(const std::string& text) = 0;
  // One button per entry, in a centred row, in this order.
  virtual void SetButtons(std::vector<PopupButtonParams> buttons) = 0;
  // The character picture of a character popup.
  virtual void SetPic(const std::string& picId) = 0;
};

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
