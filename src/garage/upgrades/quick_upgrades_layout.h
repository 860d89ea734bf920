#pragma once
// The quick-upgrades window's layout: the seven kinds' columns with their
// fitted-stage markers, the figures, the race's rating limit and
// difficulty, and the race button, added by the menu-scene builder; and the
// template of one stage ("Prefabs/QuickUpgradesWindowItem").

class QuickUpgradesWindow;

void RegisterQuickUpgradesTemplates();
void BuildQuickUpgradesWindow(QuickUpgradesWindow& window);
