#pragma once
// The name entry at the very first start. So far a bare window that
// only shows and hides; its contents come with its own screen.

#include "menu/control/window.h"

class InitialNameWindow : public Window {};
