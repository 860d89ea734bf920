#pragma once
// Lowers the current car's upgrades under a race's rating cap. So far a bare window that
// only shows and hides; its contents come with its own screen.

#include "menu/control/window.h"

class QuickUpgradesWindow : public Window {};
