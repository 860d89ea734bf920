#pragma once
// A menu button told apart only by how the scene colours it.

#include "menu/widgets/menu_button.h"

class ColoredMenuButton : public MenuButton {};
