#pragma once
// The social rewards screen's player lists: vertical rollers as they are.

#include "menu/widgets/vertical_roller.h"

class PlayerBoxRoller : public VerticalRoller {};
