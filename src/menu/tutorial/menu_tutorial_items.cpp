/*
 * Switches the tutorial's pointing hints to match the tutorial's progress. Start applies the
 * current step and then follows StepChangedEvent, and each Refresh hides its hints before showing
 * those the step asks for.
 */
#include "menu/tutorial/menu_tutorial_items.h"

#include "engine/world/game_object.h"
#include "menu/tutorial/tutorial_manager.h"

namespace {

// A hint may be empty, since the layout makes none for a screen that does not exist.
void Toggle(const engine::Ref<engine::GameObject>& hint, bool shown) {
  if (engine::GameObject* object = hint.Get()) object->SetActive(shown);
}

}  // namespace

void MenuTutorialItems::Start() {
  Refresh();
  stepChanged = TutorialManager::StepChangedEvent.Subscribe([this] { Refresh(); });
}

void MenuTutorialItems::OnDestroy() {
  // The subscribed lambda captures this object, so it must not outlive it.
  stepChanged.Reset();
  // A newer holder may have taken the place in its Awake; its entry is left alone.
  if (instance.Get() == this) instance.Reset();
}

// Also undoes SetForRaceWillStart, as raceCosts is hidden here and not shown again.
void MenuTutorialItems::Refresh() {
  for (const engine::Ref<engine::GameObject>* hint : {&goRace, &dealerGoBack, &dealerCarSwitch, &dealerColorSwitch,
                                                      &dealerBuy, &raceCosts, &goMap, &getMoneyForUpgrades, &goUpgrades})
    Toggle(*hint, false);
  const TutorialManager* existing = TutorialManager::Existing();
  if (!existing) {
    Toggle(mapBack, false);
    return;
  }
  const TutorialManager& tutorial = *existing;
  const bool upgradesExplained = tutorial.upgradeStep == static_cast<int32_t>(UpgradeTutorialStep::Explained);
  Toggle(goUpgrades, upgradesExplained);
  Toggle(mapBack, upgradesExplained);
  // The upgrade lesson outranks the main step, whose hints stay hidden meanwhile.
  if (upgradesExplained) return;
  switch (tutorial.Step()) {
    case TutorialStep::ZoneRace:
    case TutorialStep::ZoneRaceExplained:
      Toggle(dealerGoBack, true);
      [[fallthrough]];
    case TutorialStep::ZoneRaceWon:
    case TutorialStep::ZoneRaceLost:
    case TutorialStep::InfluenceRace:
    case TutorialStep::InfluenceRaceExplained:
    case TutorialStep::InfluenceRaceWon:
    case TutorialStep::BossRace:
    case TutorialStep::BossRaceExplained:
    case TutorialStep::DailyRace:
    case TutorialStep::DailyRaceExplained:
      Toggle(goMap, true);
      Toggle(goRace, true);
      break;
    case TutorialStep::VisitMechanic:
    case TutorialStep::VisitMechanicExplained:
      Toggle(goMap, true);
      break;
    default:
      break;
  }
}

void MenuTutorialItems::SetForRaceWillStart() {
  Toggle(raceCosts, true);
  Toggle(goRace, false);
}
