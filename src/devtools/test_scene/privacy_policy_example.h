#pragma once
// The privacy-policy screen's sample listener: put on an object by a
// developer, it hears the screen close once (registered at most once, let go
// in its handler and when destroyed) and runs a routine that waits frame by
// frame until then, where a game would go on with its start.

#include "devtools/development_build.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/routine.h"

class PrivacyPolicyExample : public engine::Behaviour {
 public:
  bool policyClosed = false;
  // The waiting routine has ended.
  bool waitOver = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PolicyClosed(bool accepted);
  engine::Routine WaitForPolicy();
  engine::Subscription closedSubscription;
};
