#pragma once
// The customisation screen's paint-and-decal bar, its bottom buttons and the
// plate window, and the decal markers' template, added by the menu-scene
// builder.

class CustomizeCarPane;

void RegisterCustomizeTemplates();
void BuildCustomizeScreen(CustomizeCarPane& pane);
