#pragma once
// The connectivity library's sample: put on an object by a developer, it
// starts the plug-in as the game's component does (keeping no instance and
// doing nothing with the changes) and shows four question buttons on the
// developer grid, which ask nothing yet.

#include "devtools/development_build.h"
#include "services/connectivity_base.h"

class ConnectivityExample : public ConnectivityBase {
 protected:
  void Awake() override;
  void OnGUI() override;
  void NetworkStateChanged(bool connected) override;
};
