/*
 * Shows the details of one race event, or a notice that its tier is locked. Every way to show a
 * race ends in LoadRace with a group, which remembers tier and variant so that Refresh can find
 * the group again when a daily cooldown ends or the caller asks. Choosing a street rank changes
 * the group and loads it anew. The showingLocked flag decides which view is up and keeps Refresh
 * from replacing the locked one.
 */
#include "map/info/race_info_bar.h"

#include <memory>
#include <string>
#include <vector>

#include "content/car_data.h"
#include "content/race_data.h"
#include "content/race_groups.h"
#include "content/race_tier.h"
#include "core/behaviour_extensions.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "live/daily_manager.h"
#include "map/info/race_info_display_group.h"
#include "map/pages/daily_race_cooldown_display.h"
#include "map/pages/race_button.h"
#include "map/pages/rank_chooser.h"
#include "map/ranking/ranking_window.h"
#include "menu/control/menu_control.h"
#include "menu/displays/progress_bar.h"
#include "engine/assets/resources.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/pictures/menu_sprites.h"
#include "online/multiplayer_controller.h"
#include "player/player_car.h"
#include "race/career/race_manager.h"
#include "text/rich_string_label.h"
#include "text/string_label.h"

namespace {

constexpr engine::Vector3 kPicturePosition{0, -23, 0};
constexpr engine::Vector3 kLockedPinPosition{0, -42, -8};
// Two sizes for the map pictures: LoadRace gives the smaller factor to bosses and two of the rival
// races, and the larger one to all others. The locked pin uses the smaller one too.
constexpr float kBigPictureScale = 1.6f;
constexpr float kSmallPictureScale = 2.9f;

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

void DestroyChildren(engine::Transform& holder) {
  // Walks a list of its own, so removing children cannot disturb the loop.
  const std::vector<engine::Transform*> children = holder.Children();
  for (engine::Transform* child : children) engine::Destroy(&child->gameObject());
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The group of the tier that races that kind; none for the kinds a tier has
// no group for.
const RaceGroupBase* GroupOf(RaceTier& tier, RaceVariant variant) {
  // The pointer leads into the tier itself, so it is good only while the tier lives. Refresh does
  // nothing when it gets null.
  switch (variant) {
    case RaceVariant::Influence:
      return &tier.influenceRaceGroup;
    case RaceVariant::Zone:
      return &tier.zoneRaceGroup;
    case RaceVariant::Boss:
      return &tier.bossRaceGroup;
    case RaceVariant::Daily:
      return &tier.dailyRaceGroup;
    case RaceVariant::Modified:
      return &tier.modifiedGroup;
    case RaceVariant::Limited:
      return &tier.limitedRaceGroup;
    case RaceVariant::Master:
      return &tier.masterRaceGroup;
    default:
      return nullptr;
  }
}

// The highest street rank the current car can hope to win: a car of a lower
// tier, or none at all, is offered only the first.
ZoneRank HighestOfferedRank(const ZoneRaceGroup& group) {
  PlayerCar* car = CarManager::Instance().CurrentPlayerCar();
  const CarData* data = car ? car->Data() : nullptr;
  if (!data || data->tier < group.Tier()) return ZoneRank::Rookie;
  const int32_t time = car->GetSimdQuarterTime();
  RaceManager& career = RaceManager::Instance();
  // Tried from the top down, and the first race not rated Impossible wins. If Pro is impossible
  // and Amateur is merely hard, the answer is Amateur. A rank without a race is passed over, and
  // Rookie is the fallback without any check.
  for (ZoneRank rank : {ZoneRank::Pro, ZoneRank::Amateur}) {
    const std::shared_ptr<ZoneRaceData> race = group.GetRace(rank);
    if (race && career.CalcRelativeDifficultyByTime(race->Tier(), race->targetTime, time) != RaceDifficulty::Impossible)
      return rank;
  }
  return ZoneRank::Rookie;
}

}  // namespace

void RaceInfoBar::LoadRace(const RaceGroupBase& group) {
  SetForUnlocked();
  // Taken from the group first, so that Refresh has a valid target even if there is no current
  // race; the race's own values replace them below.
  currentTier = group.Tier();
  currentRaceVariant = group.Variant();
  const std::shared_ptr<RaceData> race = group.GetCurrentRaceData();
  if (!race) {
    Debug::LogWarning(GetTag() + "the group has no race to show");
    return;
  }
  currentTier = race->Tier();
  currentRaceVariant = race->Variant();

  if (raceNameDisplay) raceNameDisplay->RefreshWithId(race->NameId());
  if (raceDescriptionDisplay) raceDescriptionDisplay->RefreshWithId(race->DescriptionId());
  if (infoDisplays) infoDisplays->SetInfo(*race, false);
  if (fuelCostDisplay) fuelCostDisplay->SetText(std::to_string(race->fuelCost));

  // Only daily races have a wait; zero sends the other kinds to the branch that hides the
  // countdown and cancels a Refresh left over from a daily race.
  const int32_t cooldown = race->Variant() == RaceVariant::Daily ? DailyManager::Instance().CooldownSeconds() : 0;
  if (cooldown >= 1) {
    if (raceCooldownDisplay) {
      raceCooldownDisplay->SetActive(true);
      raceCooldownDisplay->Set(cooldown);
    }
    // Loads the race again when the wait ends, which then finds no cooldown and takes the other
    // branch.
    BehaviourExtensions::Reinvoke(*this, METHOD_NAME(RaceInfoBar, Refresh), static_cast<float>(cooldown));
    if (raceButton) raceButton->SetEnabled(true);
    if (DailyManager::Instance().IsCurrentRaceRepeated()) {
      if (raceCooldownDisplay) raceCooldownDisplay->SetForRepeat();
    } else {
      if (raceCooldownDisplay) raceCooldownDisplay->SetForNext();
      // The row tells about the race that comes once the wait is over.
      const std::shared_ptr<DailyRaceData> next = DailyManager::Instance().GetNextRace();
      if (infoDisplays && next) infoDisplays->SetInfo(*next, false);
    }
  } else {
    if (raceCooldownDisplay) raceCooldownDisplay->SetActive(false);
    BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(RaceInfoBar, Refresh));
    if (raceButton) raceButton->SetEnabled(true);
  }

  if (engine::GameObject* holder = pic.Get()) {
    // The old picture goes first, so pictures do not pile up with each load. If no template is
    // found for the id, the holder stays empty.
    DestroyChildren(holder->transform());
    const std::string picId = group.MapPicId();
    const engine::TemplateRef picture = MenuSprites::Instance().GetMapGameObject(picId, false);
    if (engine::GameObject* copy = picture ? CreationHelper::SpawnLocal(picture, &holder->transform(), kPicturePosition)
                                           : nullptr) {
      // The id is searched for these parts anywhere in its text, not compared as a whole.
      const bool big = Contains(picId, "boss") || Contains(picId, "rivalrace_1") || Contains(picId, "rivalrace_5");
      const float scale = big ? kBigPictureScale : kSmallPictureScale;
      copy->transform().SetLocalScale({scale, scale, scale});
    }
  }

  // The race's class decides which extra rows appear. A failed cast gives null, and the rows that
  // depend on it stay hidden.
  const auto* ladder = dynamic_cast<const ProgressableRaceData*>(race.get());
  const auto* ranking = dynamic_cast<const InfluenceRaceData*>(race.get());
  if (ranking) {
    // Exactly one of the two ranking groups is shown for an influence race, depending on whether
    // multiplayer can be used now.
    const bool online = MultiplayerController::CanUseMultiplayer();
    Show(rankingGroupMultiplayer, online);
    Show(rankingGroup, !online);
  } else {
    Show(rankingGroupMultiplayer, false);
    Show(rankingGroup, false);
  }
  const RaceVariant variant = race->Variant();
  const bool withRequirement = variant == RaceVariant::Modified || variant == RaceVariant::Limited;
  // Both checks are needed: the cast gives access to the restriction's data, the variant tells
  // which kind of requirement to print.
  if (const auto* restricted = dynamic_cast<const RestrictionRaceData*>(race.get()); restricted && withRequirement) {
    if (variant == RaceVariant::Modified) {
      if (requirementDisplayNew) requirementDisplayNew->SetText(std::to_string(restricted->maxRating));
      if (requirementLabelDisplay) requirementLabelDisplay->RefreshWithId("map_req_modified_label");
    } else {
      // Stays empty if the opponent, its car parameters or the car itself is missing; the
      // requirement then shows a blank name instead of the previous race's.
      std::string carName;
      if (restricted->opponent && restricted->opponent->carParams)
        if (const CarData* car = CarManager::Instance().GetCar(restricted->opponent->carParams->id))
          carName = car->displayName;
      if (requirementDisplayNew) requirementDisplayNew->SetText(carName);
      if (requirementLabelDisplay) requirementLabelDisplay->RefreshWithId("map_req_limited_label");
    }
  }
  // Progress needs a race that counts it and a variant that shows it; a boss or daily race
  // therefore hides the bar.
  const bool withProgress = ladder && (ranking || withRequirement || variant == RaceVariant::Master);
  if (raceGroupProgressBar) {
    if (withProgress) raceGroupProgressBar->Set(ladder->Progress());
    raceGroupProgressBar->SetActive(withProgress);
  }
  Show(requirementGroup, withRequirement);

  // The rank chooser is optional and handled last, so leaving here skips nothing else.
  if (!rankChooser) return;
  const auto* street = dynamic_cast<const ZoneRaceGroup*>(&group);
  // The variant comes from the race and the cast from the group; both must say street race before
  // ranks are offered.
  if (variant != RaceVariant::Zone || !street) {
    rankChooser->SetActive(false);
    return;
  }
  rankChooser->SetActive(true);
  const ZoneRank highest = HighestOfferedRank(*street);
  // The limit is set before the rank, so the rank chosen below meets the new limit and not that of
  // the last group.
  rankChooser->SetMaxRank(highest);
  PlayerCar* car = CarManager::Instance().CurrentPlayerCar();
  const CarData* data = car ? car->Data() : nullptr;
  // A car of a lower tier leaves the chosen rank as it is.
  if (data && data->tier >= street->Tier()) rankChooser->SetRank(street->Rank());
}

void RaceInfoBar::LoadRace(int32_t tier, RaceVariant variant) {
  // Has to come before Refresh, which returns at once while the locked view is up.
  SetForUnlocked();
  currentTier = tier;
  currentRaceVariant = variant;
  Refresh();
}

void RaceInfoBar::Refresh() {
  // SetForLocked does not cancel a Refresh waiting for a daily cooldown. Without this check that
  // call would reach LoadRace and switch the bar back to the race view.
  if (showingLocked) return;
  RaceTier* tier = RaceManager::Instance().GetTierData(currentTier);
  if (!tier) return;
  if (const RaceGroupBase* group = GroupOf(*tier, currentRaceVariant)) LoadRace(*group);
}

void RaceInfoBar::SetForUnlocked() {
  Show(raceInfoGroup, true);
  Show(tierLockedInfoGroup, false);
  showingLocked = false;
}

void RaceInfoBar::SetForLocked(int32_t tier, const std::string& /*picId*/) {
  Show(raceInfoGroup, false);
  Show(tierLockedInfoGroup, true);
  // The text names the tier before the locked one: for tier 3 it is given "2".
  if (tierLockedInfoDisplay) tierLockedInfoDisplay->RefreshWithParams({std::to_string(tier - 1)});
  if (engine::SpriteDisplay* holder = tierLockedPic.Get()) {
    DestroyChildren(holder->transform());
    // This is the pin that RegisterTemplates provides; if no template is found, the holder is left
    // empty and only the text tells of the lock.
    const engine::TemplateRef pin = MenuSprites::Instance().GetMapGameObject(std::string(kSimplePinPath), true);
    if (engine::GameObject* copy = pin ? CreationHelper::SpawnLocal(pin, &holder->transform(), kLockedPinPosition)
                                       : nullptr) {
      copy->transform().SetLocalScale({kBigPictureScale, kBigPictureScale, kBigPictureScale});
      if (auto* number = copy->GetComponentInChildren<engine::RichTextLabel>(true))
        number->SetText(std::to_string(tier));
    }
  }
  showingLocked = true;
}

void RaceInfoBar::ZoneRankChosen(ZoneRank rank) {
  RaceTier* tier = RaceManager::Instance().GetTierData(currentTier);
  if (!tier) return;
  // The rank is stored in the tier's group, not in the bar, so it is still there when the group is
  // loaded later. The reload then shows the race of that rank.
  tier->zoneRaceGroup.SetRank(rank);
  LoadRace(tier->zoneRaceGroup);
}

void RaceInfoBar::ShowRankWindowAction() { ShowRankWindow(false); }

void RaceInfoBar::ShowRankWindowMultiplayerAction() { ShowRankWindow(true); }

void RaceInfoBar::ShowRankWindow(bool multiplayer) {
  MenuControl* menu = MenuControl::instance.Get();
  // Stays null both without menus and when the menus lack the wanted window, so one check below
  // covers both.
  RankingWindow* window = menu ? (multiplayer ? menu->rankingWindowMultiplayer : menu->rankingWindow).Get() : nullptr;
  if (!window) {
    Debug::LogWarning(GetTag() + "the menus have no ranking window");
    return;
  }
  // Filled before it is shown, for the tier that LoadRace last stored.
  window->SetForTier(currentTier, false);
  window->Show();
}

void RaceInfoBar::RegisterTemplates() {
  // A template already registered under this path is kept, which also makes repeated calls
  // harmless.
  if (engine::Resources::HasTemplate(kSimplePinPath)) return;
  engine::Resources::RegisterTemplate(std::string(kSimplePinPath), [] {
    engine::GameObject* pin = engine::GameObject::Create("RacePinSimple");
    engine::SpriteDisplay* face = pin->AddComponent<engine::SpriteDisplay>();
    face->SetSprite(menu_pictures::Panel("RacePinSimple", 50, 60));
    face->SetColor({0.45f, 0.47f, 0.55f, 1});
    engine::GameObject* number = engine::GameObject::Create("Number");
    number->transform().SetParent(&pin->transform(), false);
    // One step nearer than the face, so the number is drawn in front of it. SetForLocked finds
    // this label among the children and writes the tier into it.
    number->transform().SetLocalPosition({0, 0, -1});
    engine::RichTextLabel* text = number->AddComponent<engine::RichTextLabel>();
    text->SetFontSize(36);
    text->SetRectSize({50, 44});
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetColor(engine::Color::White());
    return pin;
  });
}
