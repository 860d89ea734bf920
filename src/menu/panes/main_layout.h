#pragma once
// The main screen's buttons, marks and button bar, added by the menu-scene
// builder.

class MainPane;
class MenuControl;

// The main screen's buttons, bound to its actions, with their marks.
void BuildMainScreen(MainPane& pane, MenuControl& control);
