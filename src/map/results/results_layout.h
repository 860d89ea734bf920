#pragma once
// The results screen's objects, added to its pane by the menu-scene builder:
// the two racer panels, the reward rows, the new-record badge, the skip
// area, the bottom bar with its buttons and offer bar, and the car boxes.

class ResultsPane;

void BuildResultsScreen(ResultsPane& pane);
