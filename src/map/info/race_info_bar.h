#pragma once
// The bottom bar of the race map: the selected pin's race (name, text, fuel
// cost, the row of displays, its picture) and, by its kind, the ladder's
// progress with the button to the ranking window, the car a modified or
// limited race asks for, the street races' rank chooser and the daily race's
// countdown; or, for a tier still locked, a panel that says so. The map pane
// drives it.

#include <cstdint>
#include <string>

#include "content/race_variant.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

namespace engine {
class GameObject;
class SpriteDisplay;
class TextLabel;
}  // namespace engine

class DailyRaceCooldownDisplay;
class ProgressBar;
class RaceButton;
class RaceGroupBase;
class RaceInfoDisplayGroup;
class RankChooser;
class RichStringLabel;
class StringLabel;
enum class ZoneRank : int32_t;

class RaceInfoBar : public engine::Behaviour {
  CALLABLE_METHODS(RaceInfoBar, engine::Behaviour, Refresh, ShowRankWindowAction, ShowRankWindowMultiplayerAction,
                   ShowRequirementDisplay, HideRequirementDisplay)

 public:
  // The template of the simple pin the locked panel shows.
  static constexpr std::string_view kSimplePinPath = "Prefabs/MapItems/RacePinSimple";

  // The group's current race.
  void LoadRace(const RaceGroupBase& group);
  // The race panel for that tier's group of that kind.
  void LoadRace(int32_t tier, RaceVariant variant);
  // The group of currentTier and currentRaceVariant again; nothing while
  // the locked panel is up.
  void Refresh();
  void SetForUnlocked();
  // The locked panel of a tier above the unlocked ones. It always shows the
  // simple pin: the picture id changes nothing.
  void SetForLocked(int32_t tier, const std::string& picId);
  void ZoneRankChosen(ZoneRank rank);
  // The ranking window of the shown tier, offline and online.
  void ShowRankWindowAction();
  void ShowRankWindowMultiplayerAction();
  // The requirement panel's buttons answer nothing.
  void ShowRequirementDisplay() {}
  void HideRequirementDisplay() {}

  // The simple pin's template, drawn in code.
  static void RegisterTemplates();

  engine::Ref<engine::TextLabel> fuelCostDisplay;
  engine::Ref<RichStringLabel> raceNameDisplay;
  engine::Ref<RichStringLabel> raceDescriptionDisplay;
  engine::Ref<RaceInfoDisplayGroup> infoDisplays;
  engine::Ref<DailyRaceCooldownDisplay> raceCooldownDisplay;
  engine::Ref<ProgressBar> raceGroupProgressBar;
  engine::Ref<RankChooser> rankChooser;
  int32_t currentTier = 1;
  RaceVariant currentRaceVariant = RaceVariant::Influence;
  // Holds the race's picture.
  engine::Ref<engine::GameObject> pic;
  engine::Ref<RaceButton> raceButton;
  engine::Ref<engine::GameObject> raceInfoGroup;
  engine::Ref<engine::GameObject> tierLockedInfoGroup;
  engine::Ref<StringLabel> tierLockedInfoDisplay;
  engine::Ref<engine::SpriteDisplay> tierLockedPic;
  bool showingLocked = false;
  engine::Ref<engine::GameObject> requirementGroup;
  engine::Ref<StringLabel> requirementLabelDisplay;
  engine::Ref<RichStringLabel> requirementDisplayNew;
  engine::Ref<engine::GameObject> rankingGroup;
  engine::Ref<engine::GameObject> rankingGroupMultiplayer;

  static std::string GetTag() { return "[RaceInfoBar] "; }

 private:
  void ShowRankWindow(bool multiplayer);
};
