/*
 * Holds the references that RaceUI's tutorial code shows and hides, and in some cases moves to the
 * tachometer's perfect point; it has no behaviour of its own.
 */
#pragma once
// The objects of the in-race tutorial, found by the HUD among its children.

#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"

class MultiTouchButton;
class RichStringLabel;

class RaceTutorialElements : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rev;
  engine::Ref<engine::GameObject> shift;
  engine::Ref<engine::GameObject> keepGreen;
  engine::Ref<engine::GameObject> perfectEssential;
  engine::Ref<engine::GameObject> tooFast;
  engine::Ref<engine::GameObject> tooFastTap;
  engine::Ref<engine::GameObject> gearShiftReminder;
  engine::Ref<engine::GameObject> shortTooFast;
  engine::Ref<engine::GameObject> shortTooLate;
  engine::Ref<engine::GameObject> nitro;
  engine::Ref<engine::GameObject> tutorialRestartPopup;
  engine::Ref<RichStringLabel> tutorialPopupText;
  // RaceUI::ShowTutorialPopup writes the name of the method to call into this button each time.
  engine::Ref<MultiTouchButton> tutorialPopupButton;
};
