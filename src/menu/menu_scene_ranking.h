#pragma once
// A ranking window's objects, added by the menu-scene builder: the panel,
// five rows, the ladder bar, the two captions and the close button.

class RankingWindow;

void BuildRankingWindow(RankingWindow& window);
