#pragma once
// The game's start-up: every game-wide manager of every folder, in the order
// each needs the ones before it, as the steps of Global's two passes and its
// reload. The program installs it before its first scene.

#include "core/global.h"

class StartupSequence {
 public:
  static Global::Sequence Build();
  static void Install() { Global::Install(Build()); }
};
