/*
 * Turns a race into a row of small displays. The first SetInfo picks a difficulty and passes it to
 * the second, which fills the pictures and texts, switches the reward groups on or off and then
 * spaces the row. That order matters, because DistributeGroups counts the reward groups by the
 * active state just set.
 */
#include "map/info/race_info_display_group.h"

#include "content/car_params.h"
#include "content/race_data.h"
#include "core/device/device.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "menu/pictures/menu_sprites.h"
#include "player/player_car.h"
#include "race/career/race_manager.h"
#include "text/format_helper.h"
#include "text/string_label.h"

namespace {

// The layouts are made for a 4:3 screen.
constexpr float kDesignAspect = 1.3333334f;

// Changes x alone, so the height and depth given by the layout stay; an unset group is skipped.
void PlaceX(const engine::Ref<engine::GameObject>& group, float x) {
  if (!group) return;
  engine::Transform& transform = group->transform();
  engine::Vector3 local = transform.localPosition();
  local.x = x;
  transform.SetLocalPosition(local);
}

bool Shown(const engine::Ref<engine::GameObject>& group) { return group && group->activeSelf(); }

}  // namespace

void RaceInfoDisplayGroup::SetInfo(const RaceData& race, bool boosted) {
  RaceDifficulty difficulty = RaceDifficulty::Easy;
  PlayerCar* car = CarManager::Instance().CurrentPlayerCar();
  if (!car) {
    // No car, or a stored current car that is not owned: as with no car.
  } else if (race.Variant() == RaceVariant::Daily) {
    difficulty = RaceDifficulty::Challenging;
  } else {
    // Rates the race by its target time against the car's simulated time.
    CarParams params = car->GetParams();
    difficulty = RaceManager::Instance().CalcRelativeDifficultyByTime(race.Tier(), race.targetTime,
                                                                      params.GetSimTime(false, boosted));
  }
  SetInfo(race, difficulty);
}

void RaceInfoDisplayGroup::SetInfo(const RaceData& race, RaceDifficulty difficulty) {
  if (!initialised) {
    // Half of the extra width goes into the span: at 16:9 the factor is (1.3333 + 1) / 2 = 1.1667,
    // so the default ends become about -137.4 and 134.2. The flag keeps later calls from
    // multiplying again.
    const float widen = (Device::ScreenAspectRaw() / kDesignAspect + 1) * 0.5f;
    withPremiumStartX *= widen;
    withPremiumEndX *= widen;
    initialised = true;
  }
  MenuSprites& sprites = MenuSprites::Instance();
  if (distancePic) distancePic->SetSprite(sprites.GetDistanceSprite(race.distance));
  if (difficultyPic) difficultyPic->SetSprite(sprites.GetDifficultySprite(difficulty));
  if (difficultyDisplay) difficultyDisplay->RefreshWithId(GetDifficultyId(difficulty));
  if (cashRewardDisplay) cashRewardDisplay->SetText(FormatHelper::FormatNumber(race.winReward.Cash()));
  if (premiumRewardDisplay) premiumRewardDisplay->SetText(FormatHelper::FormatNumber(race.winReward.PremiumCurrency()));
  if (cashRewardGroup) cashRewardGroup->SetActive(race.winReward.Cash() > 0);
  if (premiumRewardGroup) premiumRewardGroup->SetActive(race.winReward.PremiumCurrency() > 0);
  DistributeGroups();
}

std::string RaceInfoDisplayGroup::GetDifficultyId(RaceDifficulty difficulty) {
  switch (difficulty) {
    case RaceDifficulty::Challenging:
      return "difficulty_medium";
    case RaceDifficulty::Difficult:
      return "difficulty_hard";
    case RaceDifficulty::Impossible:
      return "difficulty_impossible";
    default:
      return "difficulty_easy";
  }
}

void RaceInfoDisplayGroup::DistributeGroups() {
  // Distance and difficulty are counted as shown without a look at their state.
  const int shown = 2 + (Shown(cashRewardGroup) ? 1 : 0) + (Shown(premiumRewardGroup) ? 1 : 0);
  if (shown == 4) {
    const float s = withPremiumStartX;
    const float e = withPremiumEndX;
    PlaceX(distanceGroup, s);
    // Four even steps: a span of -225 to 225 gives -225, -75, 75 and 225.
    PlaceX(difficultyGroup, s + (e - s) / 3);
    PlaceX(cashRewardGroup, s + 2 * (e - s) / 3);
    PlaceX(premiumRewardGroup, e);
    return;
  }
  const float s = withoutPremiumStartX;
  const float e = withoutPremiumEndX;
  PlaceX(distanceGroup, s);
  PlaceX(difficultyGroup, s + (e - s) * 0.5f);
  // Both rewards may share the end, since at most one of them is shown here.
  PlaceX(cashRewardGroup, e);
  PlaceX(premiumRewardGroup, e);
}
