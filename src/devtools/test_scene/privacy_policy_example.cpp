/*
 * Joins an event handler and a routine through policyClosed: the handler sets the flag, and the
 * routine checks it once a frame and then sets waitOver.
 */
#include "devtools/test_scene/privacy_policy_example.h"

#include "map/privacy_policy.h"

void PrivacyPolicyExample::Awake() {
  // Resetting the old subscription first: never registered twice.
  closedSubscription.Reset();
  closedSubscription = PrivacyPolicy::onClosed.Subscribe([this](bool accepted) { PolicyClosed(accepted); });
}

void PrivacyPolicyExample::Start() { StartRoutine(WaitForPolicy()); }

// The handler captures a bare `this`, so the subscription must not outlive the object.
void PrivacyPolicyExample::OnDestroy() { closedSubscription.Reset(); }

void PrivacyPolicyExample::PolicyClosed(bool /*accepted*/) {
  closedSubscription.Reset();
  policyClosed = true;
}

engine::Routine PrivacyPolicyExample::WaitForPolicy() {
  while (!policyClosed) co_await engine::NextFrame();
  waitOver = true;
}
