#pragma once
// The popup stack and the game's standard dialogs. Popups are spawned from
// their templates at the spawn position, in front of the panes; only the
// top popup of the stack is active (and so takes the back key). A popup
// announces its close, and the stack drops it and wakes the one below.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content/price.h"
#include "core/currency_type.h"
#include "core/event_extensions.h"
#include "core/pseudo_stack.h"
#include "engine/math/vector3.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"

class Popup;
class CharacterPopup;

enum class PopupType : int32_t { Normal = 0, Character = 1, CharacterBig = 2, Custom = 3 };

class PopupManager {
 public:
  static constexpr std::string_view NormalPopupPath = "Prefabs/Popups/Popup";
  static constexpr std::string_view CharacterPopupPath = "Prefabs/Popups/CharacterPopup";
  static constexpr std::string_view CharacterBigPopupPath = "Prefabs/Popups/CharacterBigPopup";
  // In front of every pane of the menu scene.
  static constexpr engine::Vector3 popupSpawnPosition{0, 0, -200};

  using Action = std::function<void()>;

  // Raised by a popup as it closes, with the popup's object.
  static EventExtensions::EventDelegate<engine::GameObject*> PopupClosedEvent;

  // Once per process: the stack follows PopupClosedEvent.
  static void Init();
  // Pushes an object as the new top; the previous top goes inactive.
  static void Push(engine::GameObject& popup);
  static void PushPopup(Popup& popup);
  // Live popups on the stack.
  static int Count();
  static bool HasActivePopups() { return Count() > 0; }
  // The top popup's object, or null.
  static engine::GameObject* Top();
  // Destroys every open popup; no close event, no close action.
  static void ClearAll();
  static void PopupClosed(engine::GameObject* popup);
  static void BringToTop(Popup& popup);
  static std::string GetTag() { return "[PopupManager] "; }

  // Spawned and pushed, to be filled by the caller; null when the template
  // is missing.
  static Popup* GetCleanPopup();
  static CharacterPopup* GetCleanCharPopup();
  static CharacterPopup* GetCleanBigCharPopup();
  static std::string_view GetPopupPath(PopupType type);
  // The three popup templates and the three button templates, drawn in code.
  static void RegisterTemplates();

  // The standard dialogs.
  static void CreateNoNetPopup();
  static void CreateNoVideoPopup();
  static void CreateRaceImpossiblePopup(Action upgradeAction, Action raceAnywayAction);
  static void CreateLowFuelDailyPopup(Action noThanksAction, Action sureAction);
  static void CreateBuyCarPopup(CurrencyType currency, int32_t price, Action buyAction);
  static void CreateBuyUpgradePopup(CurrencyType currency, int32_t price, Action buyAction);
  static void CreateBuyDecalPopup(const Price& price, Action buyAction);
  static void CreateBuyMechanicPopup(int32_t premiumCost, int32_t raceCount, Action buyAction);
  static void CreateInsufficientFundsPopup(CurrencyType currency);
  static void CreateInsufficientFundsPopup(CurrencyType currency, Action followUp);
  static void CreateInsufficientGoldPopup(const std::string& bodyId, Action followUp);
  static void CreateIAPSuccessPopup(CurrencyType currency, int32_t amount);
  static void CreateNoFuelPopup(Action getFuelAction);
  static void CreateSkipDeliveryPopup(Action skipAction);
  static void CreateInfoPopup(Action okAction, Action closeAction, const std::string& titleId,
                              const std::string& bodyId);

  // "[cash]" for cash, "[gold]" for anything else.
  static std::string CurrencyTag(CurrencyType currency);
};
