#pragma once
// The credits, opened from the options. So far a bare window that
// only shows and hides; its contents come with its own screen.

#include "menu/control/window.h"

class CreditsWindow : public Window {};
