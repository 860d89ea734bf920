#pragma once
// The race map's part of the menu scene: the pages, title and marker under
// the map pane, and the information bar with its race button, wired into the
// pane. Registers the map's object templates the first time.

class MapPane;

void BuildMapScreen(MapPane& pane);
