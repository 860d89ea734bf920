#pragma once
// The player's name (typed through the on-screen keyboard), the lifetime
// statistics and best times, and a list of the owned cars. Everything is
// drawn afresh each time the pane shows; the edited name is stored when the
// player leaves.

#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/pane.h"
#include "content/race_variant.h"

namespace engine {
class SpriteDisplay;
class TextLabel;
class Transform;
}  // namespace engine
class BestTimePair;
class OnScreenKeyboardField;
class ProfileCarItem;
class ProfileTierItem;
class VerticalRoller;

class ProfilePane : public Pane {
  CALLABLE_METHODS(ProfilePane, Pane, NameAction)

 public:
  static constexpr const char* noTimeText = "--.--";
  static constexpr const char* oddItemTemplate = "Prefabs/ProfileCarItemOdd";
  static constexpr const char* evenItemTemplate = "Prefabs/ProfileCarItemEven";

  ProfilePane() {
    type = PaneType::Profile;
    hasTopBar = true;
    hasBackOnTopBar = true;
  }

  engine::Ref<OnScreenKeyboardField> playerNameField;
  engine::Ref<engine::TextLabel> carsOwnedDisplay, quarterTimeDisplay, halfTimeDisplay, totalDistanceDisplay,
      totalCashDisplay, totalPremiumDisplay;
  engine::Ref<engine::SpriteDisplay> unlockedTierDisplay;
  engine::Ref<engine::Transform> carList, carSlot;
  engine::Vector3 carSlotStart;
  std::vector<engine::Ref<ProfileCarItem>> carItems;
  float carItemHeight = 20;
  // Drags the rows up and down when they are more than carListViewHeight
  // (in the rows' units) shows; on carList's object.
  engine::Ref<VerticalRoller> carRoller;
  float carListViewHeight = 0;
  // One per tier, from tier 1.
  std::vector<engine::Ref<ProfileTierItem>> tierItems;

  void Init() override;
  void WillShow() override;
  void Refresh() override;
  void WillHide() override;
  void NameAction();

  static std::string GetFormattedTime(const BestTimePair& times, RaceDistance distance);
  void CreateCarList();
  void ClearCarList();

 private:
  // The rows' range, back at the first row.
  void RefreshCarScroll();
};
