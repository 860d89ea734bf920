#pragma once
// A full screen of the menu scene. The menu controller decides which pane is
// current and calls Show and Hide; a pane runs its own show and hide
// sequence, whose last steps are timed calls by method name, so they come on
// a later frame even with a time of 0 and reach the most derived override.
//
//   Show: WillShow (Init the first time, then the object goes active),
//         StartShow, and after showTime ShowFinished, which reports the pane
//         shown: the pane-loaded event, and menu input back on.
//   Hide: WillHide (menu input off), StartHide, and after hideTime
//         HideFinished: the object goes inactive and the controller shows the
//         pane now on top of its stack.
//
// An override of WillShow, WillHide, ShowFinished or HideFinished calls the
// base first, so the controller's gates hold for every pane.

#include <string>

#include "core/pane_type.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"

class Pane : public engine::Behaviour {
  CALLABLE_METHODS(Pane, engine::Behaviour, ShowFinished, HideFinished)

 public:
  Pane();

  // When menu input is enabled: Back.
  virtual void EscapeButtonAction();
  virtual void HideFinished();
  // "[" + the pane's class name + "] ".
  virtual std::string GetTag() const;
  virtual void WillShow();
  // The controller goes back.
  virtual void Back();
  // The pane redraws its contents.
  virtual void Refresh() {}
  // Entry animation.
  virtual void StartShow() {}
  virtual void ShowFinished();
  // Exit animation.
  virtual void StartHide() {}
  // False keeps the player on the pane; it then gets PrepareToHide.
  virtual bool CanHide() { return true; }
  virtual void PrepareToHide() {}
  virtual void Show();
  virtual void Init();
  virtual void Hide();
  virtual void WillHide();
  virtual void WillDestroy() {}

  PaneType type = PaneType::Main;
  bool hasTopBar = true;
  bool hasBackOnTopBar = true;
  bool initialised = false;
  float showTime = 0;
  float hideTime = 0;

 protected:
  void OnDestroy() override { WillDestroy(); }
};
