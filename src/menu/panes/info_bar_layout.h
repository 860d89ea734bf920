#pragma once
// The top info bar's displays and back button, added by the menu-scene
// builder. The bar itself is the player_info folder's, below the menus'
// widgets its buttons are made of, so its layout stands with the panes it
// sits over.

class InfoBar;
class MenuControl;

// The bar's displays under the bar's object; the back button goes back.
void BuildInfoBarDisplays(InfoBar& bar, MenuControl& control);
