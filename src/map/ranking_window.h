#pragma once
// A tier's ranking ladder around the player. So far a bare window that
// only shows and hides; its contents come with its own screen.

#include "menu/control/window.h"

class RankingWindow : public Window {};
