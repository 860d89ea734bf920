#pragma once
// The daily race screen's layout and its card template, drawn in code until
// packaged ones replace them.

class DailyPane;

// Registers "Prefabs/DailyListItem" and builds the screen under the pane.
void BuildDailyScreen(DailyPane& pane);
void RegisterDailyTemplates();
