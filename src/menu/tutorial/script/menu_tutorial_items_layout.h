#pragma once
// The tutorial's hint objects of the main screen, the dealer and the map,
// added by the menu-scene builder. The hints' holder is the tutorial
// folder's, below the menus' widgets the hints are made of, so their layout
// stands with the script that shows them.

// The hints, hidden until the tutorial's steps show them.
void BuildTutorialHints();
