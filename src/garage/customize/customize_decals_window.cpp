/*
 * Lets the player paint the current car and preview, use or buy its decals or body kits.
 * LoadCurrentPlayerCar copies the car's catalogue lists and finds the index of each current
 * choice; arrows and swatches then move those indices, and ShowDecal or ShowPartGroup brings
 * stage, price, use button and markers in line with the chosen item. editsPartGroups decides
 * between kits and decals. Init must run before the arrows and swatches can do anything, and
 * playerCar stays null until a load finds a car, which is why the handlers test it.
 */
#include "garage/customize/customize_decals_window.h"

#include <algorithm>

#include "content/decal_data.h"
#include "core/currency_type.h"
#include "core/debug.h"
#include "core/helper.h"
#include "engine/world/game_object.h"
#include "garage/customize/color_picker.h"
#include "garage/car_manager.h"
#include "garage/car_showcase.h"
#include "garage/customize/decal_bonus_display.h"
#include "live/price_button_group.h"
#include "menu/control/menu_control.h"
#include "menu/displays/option_cycler.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_side_steps.h"
#include "menu/widgets/compact_list.h"
#include "menu/widgets/toggle_menu_button.h"
#include "player/i_tutorial.h"
#include "player/player_car.h"
#include "player/player_data.h"
#include "text/string_manager.h"

namespace {

void Report(TutorialEvent event) {
  if (ITutorial* tutorial = ITutorial::Current()) tutorial->TutorialEventCompleted(event);
}

// Position of the entry whose field equals id. A missing or unknown id gives 0, so the first entry
// is chosen: with ids a, b, c, the id c gives 2 and x gives 0. An empty list gives 0 as well, so
// callers test for emptiness before indexing.
template <class T>
int32_t IndexOf(const std::vector<T>& list, const std::optional<std::string>& id, std::string T::*field) {
  if (!id) return 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].*field == *id) return static_cast<int32_t>(i);
  return 0;
}

// Like IndexOf, for kits, whose own id is optional too. With no id given nothing matches, not even
// a kit without one, and the result is 0.
int32_t KitIndex(const std::vector<CarPartGroupData>& list, const std::optional<std::string>& id) {
  for (size_t i = 0; i < list.size(); ++i)
    if (id && list[i].id == id) return static_cast<int32_t>(i);
  return 0;
}

void ShowCycler(engine::Ref<OptionCycler>& cycler, bool show) {
  if (OptionCycler* live = cycler.Get()) {
    live->Set(true, true);
    live->SetActive(show);
  }
}

void SetHint(engine::Ref<engine::GameObject>& hint, bool show) {
  if (engine::GameObject* object = hint.Get()) object->SetActive(show);
}

}  // namespace

CarShowcase* CustomizeDecalsWindow::Showcase() {
  MenuControl* control = MenuControl::instance.Get();
  return control ? control->mainShowcase.Get() : nullptr;
}

// Hooks the arrows and swatches to their handlers: arrows pass a step relative to the current
// index, swatches pass the index itself. The lambdas hold this, so the window must outlive the
// calls they make.
void CustomizeDecalsWindow::Init() {
  if (OptionCycler* cycler = colorPicker.Get()) cycler->SetChangeAction([this](int step) { ChangeColor(step); });
  if (OptionCycler* cycler = decalCycler.Get()) cycler->SetChangeAction([this](int step) { ChangeDecal(step); });
  if (OptionCycler* cycler = decalColorPicker.Get())
    cycler->SetChangeAction([this](int step) { ChangeDecalColor(step); });
  if (OptionCycler* cycler = partGroupCycler.Get())
    cycler->SetChangeAction([this](int step) { ChangePartGroup(step); });
  if (ColorPicker* swatches = colorSwatches.Get()) {
    swatches->Init();
    swatches->onColorChosen = [this](int index) { ChooseColor(index); };
  }
  if (ColorPicker* swatches = decalColorSwatches.Get()) {
    swatches->Init();
    swatches->onColorChosen = [this](int index) { ChooseDecalColor(index); };
  }
}

// The order matters: the loaders read playerCar, LoadPartGroups decides editsPartGroups, on which
// the cyclers' visibility depends, LoadSwatches needs the lists and indices, and Refresh shows the
// result.
void CustomizeDecalsWindow::LoadCurrentPlayerCar() {
  if (PriceButtonGroup* prices = priceButtons.Get()) prices->Init();
  ShowPrice(false, Price());
  playerCar = CarManager::Instance().CurrentPlayerCar();
  const CarData* data = playerCar ? playerCar->Data() : nullptr;
  if (!data) {
    Debug::LogError(GetTag() + "no current car to dress");
    return;
  }
  LoadColors(data->colorIds);
  LoadDecals(data->decals);
  LoadDecalColors(CarManager::Instance().DecalColorCount());
  // Comes after LoadDecals because both fill the same marker list: for a car with kits the kit
  // markers replace the decal ones.
  LoadPartGroups(data->partGroups);
  ShowCycler(colorPicker, true);
  ShowCycler(partGroupCycler, editsPartGroups);
  // Without a decal to choose, the decal arrows and colour have nothing to do.
  ShowCycler(decalCycler, !editsPartGroups && !decals.empty());
  ShowCycler(decalColorPicker, !editsPartGroups && !decals.empty());
  LoadSwatches();
  Refresh();
}

void CustomizeDecalsWindow::LoadSwatches() {
  const CarManager& cars = CarManager::Instance();
  if (ColorPicker* swatches = colorSwatches.Get()) {
    std::vector<engine::Color> paints;
    for (int32_t id : colorIds) paints.push_back(cars.GetColor(id).bodyColor);
    swatches->LoadColors(paints, colorIndex);
  }
  if (ColorPicker* swatches = decalColorSwatches.Get()) {
    std::vector<engine::Color> colors;
    // Decal colours have no id list of their own: their ids run from 0 to decalColorCount - 1, so
    // index and id are the same number.
    for (int32_t id = 0; id < decalColorCount; ++id) colors.push_back(cars.GetDecalColor(id));
    swatches->LoadColors(colors, decalColorIndex);
  }
}

// Turns the saved paint id into a position in the car's list: with ids 4, 9, 12 and a saved 9,
// colorIndex is 1; an id that is not listed gives 0.
void CustomizeDecalsWindow::LoadColors(const std::vector<int32_t>& ids) {
  colorIds = ids;
  const auto at = std::find(colorIds.begin(), colorIds.end(), playerCar->currentColorId);
  colorIndex = at == colorIds.end() ? 0 : static_cast<int32_t>(at - colorIds.begin());
}

void CustomizeDecalsWindow::LoadDecals(const std::vector<CarDecalData>& list) {
  decals = list;
  decalIndex = 0;
  currentDecal.reset();
  CompactList* markers = decalCompactList.Get();
  if (decals.empty()) {
    // A catalogue entry without decals: decal editing stays off.
    if (markers) markers->ClearExisting();
    Debug::LogWarning(GetTag() + "car " + playerCar->carId + " lists no decal");
    return;
  }
  // Gives a car without a decal id its default before the lookup below, which would otherwise fall
  // back to the first entry.
  if (!playerCar->GetCurrentDecalId() || playerCar->GetCurrentDecalId()->empty())
    playerCar->SetCurrentDecalToDefault();
  decalIndex = IndexOf(decals, playerCar->GetCurrentDecalId(), &CarDecalData::decalId);
  if (markers) {
    std::vector<std::string> ids;
    for (const CarDecalData& decal : decals) ids.push_back(decal.decalId);
    markers->Create(ids);
    markers->SetItemActive(decals[static_cast<size_t>(decalIndex)].decalId);
  }
  currentDecal = decals[static_cast<size_t>(decalIndex)];
}

void CustomizeDecalsWindow::LoadDecalColors(int32_t count) {
  decalColorCount = count;
  decalColorIndex = playerCar->currentDecalColorId;
}

void CustomizeDecalsWindow::LoadPartGroups(const std::vector<CarPartGroupData>& list) {
  // No kits means decal editing; what the last car left is cleared so that Refresh can't show its
  // kit.
  if (list.empty()) {
    editsPartGroups = false;
    partGroups.clear();
    currentPartGroup.reset();
    return;
  }
  if (!playerCar->GetCurrentPartGroupId() || playerCar->GetCurrentPartGroupId()->empty()) {
    if (const std::optional<std::string> kit = playerCar->GetDefaultPartGroupId()) playerCar->SetCurrentPartGroup(*kit);
  }
  partGroups = list;
  partGroupIndex = KitIndex(partGroups, playerCar->GetCurrentPartGroupId());
  if (CompactList* markers = decalCompactList.Get()) {
    std::vector<std::string> ids;
    for (const CarPartGroupData& kit : partGroups) ids.push_back(kit.id.value_or(""));
    markers->Create(ids);
    // In range: the list is not empty here, and KitIndex returns 0 at worst.
    markers->SetItemActive(ids[static_cast<size_t>(partGroupIndex)]);
  }
  currentPartGroup = partGroups[static_cast<size_t>(partGroupIndex)];
  editsPartGroups = true;
}

// Kits win over decals: LoadDecals may have set currentDecal on a car with kits as well, so the
// kit test has to come first.
void CustomizeDecalsWindow::Refresh() {
  if (!playerCar) return;
  if (editsPartGroups && currentPartGroup) {
    ShowPartGroup(currentPartGroup->id.value_or(""));
  } else if (currentDecal) {
    ShowDecal(currentDecal->decalId);
  } else {
    // Nothing to buy or use: only the paint can change.
    if (ToggleMenuButton* use = button.Get()) use->Set(false, false);
    if (DecalBonusDisplay* bonus = bonusDisplay.Get()) bonus->SetActive(false);
    RefreshTutorial();
  }
}

void CustomizeDecalsWindow::ShowPrice(bool show, const Price& price) {
  PriceButtonGroup* prices = priceButtons.Get();
  if (!prices) return;
  prices->SetActive(show);
  if (show) prices->SetPrice(price);
}

// Previews the decal on the stage and sets the controls to match; nothing is saved on the car
// here. The id is looked up in the catalogue for this car, and an unknown one leaves the window as
// it was.
void CustomizeDecalsWindow::ShowDecal(const std::string& id) {
  const CarDecalData* found = CarManager::Instance().GetCarDecal(playerCar->carId, id);
  if (!found) {
    Debug::LogError(GetTag() + "car " + playerCar->carId + " has no decal " + id);
    return;
  }
  currentDecal = *found;
  const bool current = playerCar->GetCurrentDecalId() == id;
  const bool owned = playerCar->IsDecalOwned(id);
  if (OptionCycler* colors = decalColorPicker.Get()) colors->SetActive(id != DecalData::NoneId);
  CarShowcase* showcase = Showcase();
  if (current || owned) {
    ShowPrice(false, Price());
    if (ToggleMenuButton* use = button.Get()) use->Set(true, !current);
    if (showcase) showcase->SetCurrentCarDecalColorId(decalColorIndex);
  } else {
    ShowPrice(true, currentDecal->price);
    if (ToggleMenuButton* use = button.Get()) use->Set(false, false);
    // An unowned decal is first previewed in colour 0; decalColorIndex keeps the player's choice,
    // which goes back on the stage with the next owned decal shown.
    if (showcase) showcase->SetCurrentCarDecalColorId(0);
  }
  if (DecalBonusDisplay* bonus = bonusDisplay.Get()) {
    bonus->SetActive(currentDecal->cashBonus >= 1);
    if (currentDecal->cashBonus >= 1) bonus->SetBonus(currentDecal->cashBonus);
  }
  if (showcase) showcase->SetCurrentCarDecal(id);
  if (CompactList* markers = decalCompactList.Get()) markers->SetItemActive(id);
  if (OptionCycler* cycler = decalCycler.Get()) {
    const DecalData* decal = CarManager::Instance().GetDecal(id);
    // A decal without an icon (the plain body) shows none rather than the error picture.
    cycler->Set(decal && decal->iconName ? MenuSprites::GetDecalIcon(*decal->iconName) : nullptr, true, true);
  }
  RefreshTutorial();
}

// Reads the kit from partGroupIndex but uses id for the ownership test, the stage and the marker,
// so the caller must have both point at the same kit.
void CustomizeDecalsWindow::ShowPartGroup(const std::string& id) {
  currentPartGroup = partGroups[static_cast<size_t>(partGroupIndex)];
  const bool current = playerCar->GetCurrentPartGroupId() == currentPartGroup->id;
  const bool owned = playerCar->IsPartGroupOwned(id);
  if (current || owned) {
    ShowPrice(false, Price());
    if (ToggleMenuButton* use = button.Get()) use->Set(true, !current);
  } else {
    ShowPrice(true, currentPartGroup->price);
    if (ToggleMenuButton* use = button.Get()) use->Set(false, false);
  }
  if (DecalBonusDisplay* bonus = bonusDisplay.Get()) {
    const int32_t cash = currentPartGroup->winReward.Cash();
    bonus->SetActive(cash >= 1);
    if (cash >= 1) bonus->SetBonus(cash);
  }
  if (OptionCycler* cycler = partGroupCycler.Get())
    cycler->Set(StringManager::Get(currentPartGroup->displayName.value_or("")), true, true);
  if (CarShowcase* showcase = Showcase()) showcase->SetCurrentCarPartGroupId(playerCar->carId, id);
  if (CompactList* markers = decalCompactList.Get()) markers->SetItemActive(id);
}

void CustomizeDecalsWindow::ChangeColor(int step) {
  if (colorIds.empty() || !playerCar) return;
  // The bounds are the first and last index, 0 and 4 for five paints; the empty test above keeps
  // the upper one from becoming -1.
  colorIndex = Helper::ClampRepeat(colorIndex + step, 0, static_cast<int32_t>(colorIds.size()) - 1);
  ApplyColor();
  // Arrow steps have to move the swatch mark as well; ChooseColor leaves this out because there
  // the swatch itself was tapped.
  if (ColorPicker* swatches = colorSwatches.Get()) swatches->ShowChosen(colorIndex);
}

void CustomizeDecalsWindow::ChooseColor(int index) {
  if (!playerCar || index < 0 || index >= static_cast<int>(colorIds.size())) return;
  colorIndex = index;
  ApplyColor();
}

// Expects colorIndex in range and playerCar set, which both callers check. Stage and car get the
// same id, so going back to the saved look keeps the paint.
void CustomizeDecalsWindow::ApplyColor() {
  const int32_t id = colorIds[static_cast<size_t>(colorIndex)];
  if (CarShowcase* showcase = Showcase()) showcase->SetCurrentCarColorId(id);
  playerCar->SetColorId(id);
  Report(TutorialEvent::CustomizeColorChanged);
  RefreshTutorial();
}

void CustomizeDecalsWindow::ChangeDecal(int step) {
  if (decals.empty() || !playerCar) return;
  decalIndex = Helper::ClampRepeat(decalIndex + step, 0, static_cast<int32_t>(decals.size()) - 1);
  ShowDecal(decals[static_cast<size_t>(decalIndex)].decalId);
  Report(TutorialEvent::CustomizeDecalChanged);
  // ShowDecal has refreshed the hints already, but the report after it may have moved the tutorial
  // on.
  RefreshTutorial();
}

void CustomizeDecalsWindow::ChangeDecalColor(int step) {
  if (decalColorCount == 0 || !playerCar) return;
  decalColorIndex = Helper::ClampRepeat(decalColorIndex + step, 0, decalColorCount - 1);
  ApplyDecalColor();
  if (ColorPicker* swatches = decalColorSwatches.Get()) swatches->ShowChosen(decalColorIndex);
}

void CustomizeDecalsWindow::ChooseDecalColor(int index) {
  if (!playerCar || index < 0 || index >= decalColorCount) return;
  decalColorIndex = index;
  ApplyDecalColor();
}

void CustomizeDecalsWindow::ApplyDecalColor() {
  if (CarShowcase* showcase = Showcase()) showcase->SetCurrentCarDecalColorId(decalColorIndex);
  playerCar->SetDecalColorId(decalColorIndex);
}

void CustomizeDecalsWindow::ChangePartGroup(int step) {
  if (!editsPartGroups || !playerCar) return;
  // editsPartGroups is true only when the list has entries, so the upper bound is at least 0.
  partGroupIndex = Helper::ClampRepeat(partGroupIndex + step, 0, static_cast<int32_t>(partGroups.size()) - 1);
  ShowPartGroup(partGroups[static_cast<size_t>(partGroupIndex)].id.value_or(""));
}

// ShowDecal and ShowPartGroup turn the button on only for an item that is owned or in use, which
// is why ownership is not tested here. Refresh then shows the item as the current one.
void CustomizeDecalsWindow::UseButtonAction() {
  if (!playerCar) return;
  if (editsPartGroups && currentPartGroup && currentPartGroup->id) {
    playerCar->SetCurrentPartGroup(*currentPartGroup->id);
  } else if (currentDecal) {
    playerCar->SetCurrentDecal(currentDecal->decalId);
  }
  Refresh();
}

std::optional<Price> CustomizeDecalsWindow::CurrentPrice() const {
  if (editsPartGroups && currentPartGroup) return currentPartGroup->price;
  if (currentDecal) return currentDecal->price;
  return std::nullopt;
}

// Only asks; nothing is spent until the popup's confirmation runs ConfirmBuy.
void CustomizeDecalsWindow::BuyCurrent() {
  const std::optional<Price> price = CurrentPrice();
  if (!price) return;
  if (PlayerData::CanSpendResources(*price)) {
    PopupManager::CreateBuyDecalPopup(*price, [this] { ConfirmBuy(); });
  } else {
    PopupManager::CreateInsufficientFundsPopup(price->HasCashPrice() ? CurrencyType::Cash : CurrencyType::Premium);
  }
}

void CustomizeDecalsWindow::ConfirmBuy() {
  // The price is read and the funds are tested again, since the funds may have changed while the
  // popup was open.
  const std::optional<Price> price = CurrentPrice();
  if (!price || !playerCar) return;
  if (!PlayerData::TrySpendingResources(*price)) {
    PopupManager::CreateInsufficientFundsPopup(price->HasCashPrice() ? CurrencyType::Cash : CurrencyType::Premium);
    return;
  }
  if (editsPartGroups && currentPartGroup && currentPartGroup->id) {
    playerCar->UnlockPartGroup(*currentPartGroup->id);
    playerCar->SetCurrentPartGroup(*currentPartGroup->id);
  } else if (currentDecal) {
    Report(TutorialEvent::CustomizeDecalBought);
    // A bought decal is also put on at once, so the Refresh below finds it current and hides the
    // price.
    playerCar->UnlockDecal(currentDecal->decalId);
    playerCar->SetCurrentDecal(currentDecal->decalId);
  }
  Refresh();
}

// Shows the hint for the step the tutorial has reached and hides the others. At ChangedDecal two
// hints show together, buy and leave. Without a manager the step counts as 0.
void CustomizeDecalsWindow::RefreshTutorial() {
  MenuTutorialItems* items = MenuTutorialItems::instance.Get();
  TutorialManager* tutorial = TutorialManager::Existing();
  if (!items) return;
  const auto step = static_cast<CustomizeTutorialStep>(tutorial ? tutorial->customizeStep : 0);
  SetHint(items->customizeColor, step == CustomizeTutorialStep::Started);
  SetHint(items->customizeDecal, step == CustomizeTutorialStep::ChangedColor);
  SetHint(items->customizeBuy, step == CustomizeTutorialStep::ChangedDecal);
  SetHint(items->customizeLeave, step == CustomizeTutorialStep::ChangedDecal);
}
