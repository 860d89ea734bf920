#pragma once
// The dealer's and the garage's screens of the menu scene: filter strip, car
// chooser, paint chooser, marker rows, figures, price and delivery groups,
// logos and the reward group, added by the menu-scene builder.

class MenuControl;

void BuildCarScreens(MenuControl& control);
