#pragma once
// The tutorial's hint objects of the main screen, the dealer and the map,
// added by the menu-scene builder once those screens are built (the car
// screens' layouts add their own). The hints'
// holder is the tutorial folder's, below the menus' widgets the hints are
// made of, so their layout stands with the script that shows them.

class MenuControl;

// The hints, each under the screen it points on (so it shows only with it),
// hidden until the tutorial's steps show them.
void BuildTutorialHints(MenuControl& control);
