#pragma once
// The options screen's switches and buttons, added by the menu-scene builder.

class OptionsPane;

// The music, sound, notification and language switches, the free fuel and
// the credits buttons, bound to the pane's actions.
void BuildOptionsScreen(OptionsPane& pane);
