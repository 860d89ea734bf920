#pragma once
// The dealer: a strip of five tier filters, and the cars of a chosen filter
// one at a time with their figures, paint and price (promotions included)
// on the menu's car stage. Owned cars show a use button or their delivery's
// countdown instead of a price. Other screens open it on a tier, a maker, one
// car or the special promotion.

#include <optional>
#include <string>
#include <vector>

#include "content/car_data.h"
#include "content/price.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/window.h"
#include "garage/car_filter_type.h"
#include "menu/control/pane.h"
#include "menu/widgets/button_list_item_type.h"

class CarShowcase;
class CompactList;
class DeliveryButtonGroup;
class FilterDisplay;
class FilterList;
class OptionCycler;
class PriceButtonGroup;
class SpecialPriceButtonGroup;
class StatDisplayGroup;
class ToggleMenuButton;

enum class DealerPaneState : int32_t { ChooseFilter = 0, ShowCar = 1 };

class DealerPane : public Pane {
  CALLABLE_METHODS(DealerPane, Pane, Refresh, ChooseCurrentFilterAction, BuyWithCashAction, BuyWithPremiumAction,
                   UseAction, SkipDeliveryAction, RewardAction)

 public:
  static constexpr int kTierCount = 5;
  // The prize car of the friend-key promotion: a reward, never sold.
  static constexpr const char* kRewardCarId = "8";
  // The info bar's back button's tag while the dealer shows.
  static constexpr const char* kEscapeActionName = "escape_shop";

  DealerPane() { type = PaneType::CarShop; }

  DealerPaneState currentState = DealerPaneState::ChooseFilter;
  engine::Ref<StatDisplayGroup> statDisplayGroup;
  engine::Ref<PriceButtonGroup> priceButtonGroup;
  engine::Ref<SpecialPriceButtonGroup> specialPriceButtonGroup;
  engine::Ref<OptionCycler> colorPicker;
  std::vector<int32_t> colorIds;
  int colorIndex = 0;
  std::vector<const CarData*> filteredCars;
  int carIndex = 0;
  engine::Ref<FilterDisplay> filterDisplay;
  engine::Ref<FilterList> filterList;
  engine::Ref<engine::GameObject> filterGroup, carGroup;
  CarFilterType filterType = CarFilterType::Tier;
  std::string currentItemId = "T1";
  std::string previousItemId = "T1";
  const CarData* currentCar = nullptr;
  Price currentPrice;
  engine::Ref<DeliveryButtonGroup> deliveryGroup;
  engine::Ref<ToggleMenuButton> useCarButton;
  engine::Ref<OptionCycler> carCycler;
  engine::Ref<CompactList> carCompactList;
  bool openedForTarget = false;
  bool enteredFromMain = false;
  bool showingSpecialPromo = false;
  engine::Ref<engine::GameObject> discountGroup;
  engine::Ref<engine::TextLabel> discountDisplay;
  int carSwitchCount = 0;
  int colorSwitchCount = 0;
  engine::Ref<engine::GameObject> importPic;
  std::optional<std::string> bestPromoCarId;
  engine::Ref<engine::GameObject> specialStamp;
  engine::Ref<engine::GameObject> noImportStamp;
  engine::Ref<engine::GameObject> logoForCar38, logoForCar76;
  engine::Ref<engine::GameObject> rewardGroup;
  // The key-collection promotion's window, which the reward group opens.
  engine::Ref<Window> rewardWindow;
  engine::Ref<engine::SpriteDisplay> rewardBtnUnderlay;
  // The dealer holds one request for the car stage.
  bool stageRequested = false;

  // Entry operations: the caller then asks for the dealer.
  void SetForSpecificTier(int32_t tier);
  void SetForSpecificManufacturer(const std::string& manufacturerId);
  void SetForSpecificCar(const std::string& carId);
  void SetForSpecialPromo();
  void EnteredFromMain();

  void HideFinished() override;
  void WillShow() override;
  void Refresh() override;
  bool CanHide() override;
  void PrepareToHide() override;
  void Init() override;

  // Button actions.
  void ChooseCurrentFilterAction();
  void BuyWithCashAction();
  void BuyWithPremiumAction();
  void UseAction();
  // The reward car's group: the promotion that wins it.
  void RewardAction();
  void SkipDeliveryAction();

  // Widget callbacks.
  void ChangeColor(int step);
  void ChangeCar(int step);
  void ButtonPressed(ButtonListItemType type, const std::string& id);
  void ElementChanged(ButtonListItemType type, const std::string& id);

  void ShowCar(const std::string& carId);
  void ShowCar(const CarData& car);
  void ShowFilter(CarFilterType kind, const std::string& id);
  void ShowFilteredCars(CarFilterType kind, const std::string& id);
  void SetState(DealerPaneState state);
  void SetState(DealerPaneState state, const std::string& itemId);
  void CreateFilterList();
  void ShowNormalPromoPopup();
  void SetForBestPromo();
  void ClearSpecialPromo();
  void ConfirmExitSpecialPromo();
  void BuyWithCashConfirmed();
  void BuyWithPremiumConfirmed();
  void DeliverySkipConfirmed();

  // That tier's normal promotion car once the tutorial is done; none during it.
  static std::optional<std::string> GetNormalPromoCarId(int32_t tier);
  // "T3" gives 3; none when the rest does not read as a number.
  static std::optional<int32_t> TierIdToTier(const std::string& itemId);
  // Rounded to the nearest whole number, a half to the even one.
  static int32_t Nearest(double value);
  CarShowcase* Showcase() const;

 private:
  void LoadModel(const CarData& car);
  void CreateCarList();
  void SwapPromoCarToBeginning(const std::string& itemId);
  void FinalizePurchase();
  void ShowOwnedCar(const CarData& car);
  void ShowCarForSale(const CarData& car);
};
