#pragma once
// The start-up loader as online play reaches it from below: the loader
// registers while it exists, and online play starts the menu's load through
// it once sign-in and the first cloud saved game are settled. Without a
// loader there is nothing to start.

#include "core/registered_service.h"

class IStartupLoader : public RegisteredService<IStartupLoader> {
 public:
  virtual ~IStartupLoader() = default;
  // The first call in the process starts the menu's load; later ones do nothing.
  virtual void LoadManualStart() = 0;
};
