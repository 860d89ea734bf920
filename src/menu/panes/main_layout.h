#pragma once
// The menu scene's top info bar with its displays and back button, the main
// screen's buttons, marks and button bar, and the tutorial's hint objects,
// added by the menu-scene builder.

class InfoBar;
class MainPane;
class MenuControl;

// The bar's displays under the bar's object; the back button goes back.
void BuildInfoBarDisplays(InfoBar& bar, MenuControl& control);
// The main screen's buttons, bound to its actions, with their marks.
void BuildMainScreen(MainPane& pane, MenuControl& control);
// The hints, hidden until the tutorial's steps show them.
void BuildTutorialHints();
