#pragma once
// An overlay window over a pane (delivery, name entry, ranking, rater, ...).
// It leaves the pane stack alone and only switches its own object on and off;
// each window adds its own back-key action and registers it with
// EscapeButtonHandler while it is open, so the back key closes the window
// before it reaches the pane under it.

#include "engine/world/component.h"

class Window : public engine::Behaviour {
 public:
  // The window's own object is active.
  virtual bool IsActive() const;
  virtual void Hide() { SetActive(false); }
  virtual void SetActive(bool active);
  virtual void Show() { SetActive(true); }
};
