#pragma once
// The current car's looks: paint and decal colour are applied and saved at
// once for free; a decal or body kit is previewed on the stage and used when
// owned, else bought (cash, premium or both). Cars with body kits choose a
// kit in place of the decal and its colour. All of it is reloaded from the
// current car each time the customisation screen shows it.

#include <optional>
#include <string>
#include <vector>

#include "content/car_data.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/component.h"

class CarShowcase;
class ColorPicker;
class CompactList;
class DecalBonusDisplay;
class OptionCycler;
class PlayerCar;
class PriceButtonGroup;
class ToggleMenuButton;

class CustomizeDecalsWindow : public engine::Behaviour {
  CALLABLE_METHODS(CustomizeDecalsWindow, engine::Behaviour, UseButtonAction, BuyWithCashAction,
                   BuyWithPremiumAction)

 public:
  engine::Ref<OptionCycler> colorPicker, decalColorPicker;
  PlayerCar* playerCar = nullptr;
  // Swatches of the paints and of the decal colours beside the arrows.
  engine::Ref<ColorPicker> colorSwatches, decalColorSwatches;
  // The price of an unowned decal or kit.
  engine::Ref<PriceButtonGroup> priceButtons;
  engine::Ref<ToggleMenuButton> button;
  engine::Ref<DecalBonusDisplay> bonusDisplay;
  // None for a car whose catalogue entry lists no decal.
  std::optional<CarDecalData> currentDecal;
  std::vector<CarDecalData> decals;
  int32_t decalIndex = 0;
  std::vector<int32_t> colorIds;
  int32_t colorIndex = 0;
  int32_t decalColorCount = 0;
  int32_t decalColorIndex = 0;
  engine::Ref<CompactList> decalCompactList;
  engine::Ref<OptionCycler> decalCycler, partGroupCycler;
  std::vector<CarPartGroupData> partGroups;
  std::optional<CarPartGroupData> currentPartGroup;
  int32_t partGroupIndex = 0;
  bool editsPartGroups = false;

  void Init();
  void LoadCurrentPlayerCar();
  void UseButtonAction();
  void BuyWithCashAction() { BuyCurrent(); }
  void BuyWithPremiumAction() { BuyCurrent(); }

  void Refresh();
  void ShowDecal(const std::string& id);
  void ShowPartGroup(const std::string& id);
  void BuyCurrent();
  void ConfirmBuy();
  void ChangeColor(int step);
  void ChangeDecal(int step);
  void ChangeDecalColor(int step);
  // A swatch tapped: that paint or decal colour, as the arrows would set it.
  void ChooseColor(int index);
  void ChooseDecalColor(int index);
  void ChangePartGroup(int step);
  void RefreshTutorial();
  std::string GetTag() const { return "[CustomizeDecalsWindow] "; }
  static CarShowcase* Showcase();

 private:
  void LoadColors(const std::vector<int32_t>& ids);
  void LoadDecals(const std::vector<CarDecalData>& list);
  void LoadDecalColors(int32_t count);
  void LoadPartGroups(const std::vector<CarPartGroupData>& list);
  void ShowPrice(bool show, const Price& price);
  void ApplyColor();
  void ApplyDecalColor();
  void LoadSwatches();
  std::optional<Price> CurrentPrice() const;
};
