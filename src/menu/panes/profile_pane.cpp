/*
 * Fills the profile screen from the player's data and stores an edited name. WillShow leads to
 * Refresh, which writes the statistics and tier times and ends by building the car list anew: old
 * rows destroyed, the slot walked down a row at a time, the scroll range set from the row count.
 * WillHide closes the keyboard and saves the name. Init has to run before the first list, because
 * it notes the place the slot returns to.
 */
#include "menu/panes/profile_pane.h"

#include <algorithm>
#include <string>

#include "core/composite_format.h"
#include "core/creation_helper.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "garage/car_manager.h"
#include "menu/panes/profile_car_item.h"
#include "menu/panes/profile_tier_item.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/widgets/vertical_roller.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "player/best_time_pair.h"
#include "player/player_car.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "race/career/race_manager.h"
#include "text/format_helper.h"
#include "text/string_manager.h"

namespace {

void ShowText(engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* live = label.Get()) live->SetText(text);
}

std::string StoredName() { return PlayerData::Name().value_or(""); }

}  // namespace

void ProfilePane::Init() {
  initialised = true;
  if (engine::Transform* slot = carSlot.Get()) carSlotStart = slot->localPosition();
}

void ProfilePane::WillShow() {
  Pane::WillShow();
  Refresh();
}

void ProfilePane::WillHide() {
  Pane::WillHide();
  OnScreenKeyboardField* field = playerNameField.Get();
  if (!field) return;
  // Leaving ends the typing: what is stored is what the field shows.
  field->ToggleKeyboard(false);
  if (field->text != StoredName()) PlayerData::SetName(field->text);
}

void ProfilePane::NameAction() {
  if (OnScreenKeyboardField* field = playerNameField.Get()) field->ToggleKeyboard(true);
}

// A distance other than Quarter is read as Half. The time is asked for after the Has check, so a
// missing one comes out as --.-- and not as a number.
std::string ProfilePane::GetFormattedTime(const BestTimePair& times, RaceDistance distance) {
  const bool quarter = distance == RaceDistance::Quarter;
  if (quarter ? !times.HasBestQuarterTime() : !times.HasBestHalfTime()) return noTimeText;
  return FormatHelper::FormatTimeMillis(quarter ? times.BestQuarterTime() : times.BestHalfTime(), true);
}

void ProfilePane::Refresh() {
  // This replaces the text in the field, so typing not yet stored by WillHide is lost on a
  // refresh.
  if (OnScreenKeyboardField* field = playerNameField.Get()) field->SetText(StoredName());
  ShowText(carsOwnedDisplay, std::to_string(CarManager::Instance().GetPlayerCarCount()));
  ShowText(quarterTimeDisplay, GetFormattedTime(ProfileData::OverallBestTime(), RaceDistance::Quarter));
  ShowText(halfTimeDisplay, GetFormattedTime(ProfileData::OverallBestTime(), RaceDistance::Half));
  ShowText(totalDistanceDisplay, CompositeFormat::FormatValue(FormatArgument(ProfileData::TotalDistance()), "F2",
                                                          FormatHelper::numberFormatter)
                                 .value_or(""));
  ShowText(totalCashDisplay, FormatHelper::FormatNumber(ProfileData::TotalCash()));
  ShowText(totalPremiumDisplay, FormatHelper::FormatNumber(ProfileData::TotalPremium()));
  if (engine::SpriteDisplay* tier = unlockedTierDisplay.Get())
    tier->SetSprite(MenuSprites::GetTierSprite(RaceManager::Instance().ClampedUnlockedTier()));
  for (size_t i = 0; i < tierItems.size(); ++i) {
    // Place 0 holds tier 1.
    const BestTimePair times = ProfileData::TierBestTime(static_cast<int32_t>(i) + 1);
    if (ProfileTierItem* item = tierItems[i].Get())
      item->SetTimes(GetFormattedTime(times, RaceDistance::Quarter), GetFormattedTime(times, RaceDistance::Half));
  }
  CreateCarList();
}

void ProfilePane::CreateCarList() {
  ClearCarList();
  engine::Transform* slot = carSlot.Get();
  int index = 0;
  for (PlayerCar* car : CarManager::Instance().GetPlayerCars()) {
    // The index counts cars, not rows made: the 1st, 3rd and 5th cars get the even template as
    // indexes 0, 2 and 4.
    const char* path = index++ % 2 == 0 ? evenItemTemplate : oddItemTemplate;
    const engine::Vector3 at = slot ? slot->localPosition() : engine::Vector3{};
    ProfileCarItem* item = CreationHelper::SpawnLocal<ProfileCarItem>(path, carList.Get(), at);
    // The slot steps down before the check for a failed spawn, so the car's place stays reserved;
    // from 0 the rows stand at 0, -20 and -40.
    if (slot) slot->SetLocalPosition(at - engine::Vector3{0, carItemHeight, 0});
    if (!item) continue;
    const CarData* data = car->Data();
    // A car without data, or with an empty display name, goes by its id.
    const std::string name = data && !data->displayName.empty() ? data->displayName : car->carId;
    const std::string best =
        StringManager::Get("profile_best_car", GetFormattedTime(car->bestTime, RaceDistance::Quarter));
    item->Set(name, std::to_string(car->GetParams().Rating()), best);
    carItems.push_back(item);
  }
  RefreshCarScroll();
}

void ProfilePane::RefreshCarScroll() {
  VerticalRoller* roller = carRoller.Get();
  if (!roller) return;
  // Init goes first, as the start is taken from the roller's initialLocalPosition.
  roller->Init();
  // Rows hang downwards from the list's origin: it moves up to show them.
  const float rows = static_cast<float>(carItems.size()) * carItemHeight;
  roller->start = roller->initialLocalPosition.y;
  // Eight cars take 160 units of a 100 unit window, so the list may move 60; with five or fewer
  // the range is 0 and the list stays put.
  roller->end = roller->start + std::max(0.0f, rows - carListViewHeight);
  roller->MoveToStart();
}

void ProfilePane::ClearCarList() {
  // Without the rewind the next list would start below the last one's end.
  if (engine::Transform* slot = carSlot.Get()) slot->SetLocalPosition(carSlotStart);
  for (auto& item : carItems)
    if (ProfileCarItem* live = item.Get()) engine::Destroy(&live->gameObject());
  carItems.clear();
}
