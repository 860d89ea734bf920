#pragma once
// A ranking window's objects, added by the menu-scene builder: the panel,
// the character beside it, five rows (online with their players' avatars),
// the ladder bar, the trophy's sparks, the two captions and the close button.

class RankingWindow;

void BuildRankingWindow(RankingWindow& window, bool online);
