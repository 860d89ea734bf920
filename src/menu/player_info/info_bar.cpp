#include "menu/player_info/info_bar.h"

#include "engine/world/game_object.h"

void InfoBar::Toggle(bool shown) { gameObject().SetActive(shown); }

void InfoBar::ToggleBackButton(bool shown) {
  if (backButton) backButton->SetActive(shown);
}

bool InfoBar::IsShown() const { return gameObject().activeSelf(); }

bool InfoBar::IsBackButtonShown() const { return backButton && backButton->activeSelf(); }
