#pragma once
// The upgrade screen's layout: the kind buttons, the figures, the part's
// picture between the browse arrows over the swipe area, the stage chooser,
// the price, fit and delivery groups and the screen's tutorial hints, added
// by the menu-scene builder; and the part pictures it loads by path.

class UpgradePane;

void RegisterUpgradeTemplates();
void BuildUpgradeScreen(UpgradePane& pane);
