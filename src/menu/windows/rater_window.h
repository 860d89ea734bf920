#pragma once
// The question whether the player likes the game enough to rate it. So far a bare window that
// only shows and hides; its contents come with its own screen.

#include "menu/control/window.h"

class RaterWindow : public Window {};
