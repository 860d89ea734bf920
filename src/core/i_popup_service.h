#pragma once
// The popups as the folders below the menus open them: the online service,
// the live features, the social, ad and device services. The menus' popup
// stack (menu/popups/popup_manager.h) registers it once it is set up; before
// that, or without menus, nothing opens and a caller does without.

#include <cstdint>
#include <functional>

#include "core/currency_type.h"
#include "core/i_popup.h"
#include "core/registered_service.h"

class IPopupService : public RegisteredService<IPopupService> {
 public:
  virtual ~IPopupService() = default;

  // A standard popup pushed on the stack, to be filled; null when none can
  // be made.
  virtual IPopup* GetCleanPopup() = 0;
  // No connection: one green "popup_ok" that only closes it.
  virtual void CreateNoNetPopup() = 0;
  // Not enough of that currency: "popup_no_thanks", and "popup_go_shop",
  // which runs `followUp`.
  virtual void CreateInsufficientFundsPopup(CurrencyType currency, std::function<void()> followUp) = 0;
  // The amount of that currency received, with one green "popup_ok".
  virtual void CreateIAPSuccessPopup(CurrencyType currency, int32_t amount) = 0;
  virtual bool HasActivePopups() = 0;
  // Destroys every open popup; no close event, no close action.
  virtual void ClearAll() = 0;
};
