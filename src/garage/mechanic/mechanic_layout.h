#pragma once
// The mechanic's screen, added by the menu-scene builder: the boost offers,
// the fuel station and its free-fuel panel, and the tutorial's two hints
// there.

class MechanicPane;

void BuildMechanicScreen(MechanicPane& pane);
