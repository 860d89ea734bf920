#pragma once
// What the tutorial shows on each screen: each time a pane has finished
// showing, the script looks at the tutorial's steps and that pane and may
// open the agent's popup with the next instruction, select the race to run
// on the map, open races of tier 1, hold the menu's buttons to a few
// actions, move a step on, or start one of the two tutorial races. Its
// popups' buttons call back into it.
//
// The steps and their save are the tutorial manager's; the script attaches
// itself to the manager (which runs it again on every Refresh) and to the
// menu's pane reports. A report that comes while a tutorial popup is open is
// dropped: the popup's own button moves the script on.

#include <functional>
#include <string>
#include <vector>

#include "core/pane_type.h"
#include "engine/world/object.h"

class CharacterPopup;

class TutorialScript {
 public:
  using Action = std::function<void()>;

  // The buttons the player may press while a first car is to be bought
  // ("escape", the menu's back key, is not among them).
  static const std::vector<std::string>& BuyCarActions();

  // Attaches the script to the tutorial manager (made when missing) and to
  // the menu's pane reports, once per manager.
  static void Install();

  // A pane has finished showing.
  static void PaneLoaded(PaneType pane);

  // The agent's popups; the back key runs the (first) action and closes.
  static void ShowAgent(const std::string& firstLabelId, Action firstAction, const std::string& secondLabelId,
                        Action secondAction, const std::string& bodyId, std::vector<std::string> bodyArgs = {});
  static void ShowAgent(const std::string& labelId, Action action, const std::string& bodyId,
                        std::vector<std::string> bodyArgs = {});
  static void ShowMechanic(const std::string& labelId, Action action, const std::string& bodyId,
                           std::vector<std::string> bodyArgs = {});
  static void ShowPopup(const std::string& picId, const std::string& labelId, Action action,
                        const std::string& bodyId, std::vector<std::string> bodyArgs = {});
  // The tutorial popup last opened, while it is open and not closing.
  static CharacterPopup* OpenPopup();

  // The popups' actions.
  static void StartSoloRace();
  static void StartFirstRace();
  static void FirstRaceRetryRejected();
  // The first car's cash, once however often the player is sent, and the
  // dealer at tier 1.
  static void MovePlayerToDealer();
  static void SkipTutorial();

  static std::string GetTag() { return "[TutorialScript] "; }
};
