#include "social/return_favor_player_box.h"

void ReturnFavorPlayerBox::SetPlayerName(const std::string& name) {
  if (engine::TextLabel* label = playerName.Get()) {
    label->SetRichText(false);
    label->SetText(name);
  }
}

void ReturnFavorPlayerBox::SetPlayerPicture(const std::string& file) { playerPicture = file; }

void ReturnFavorPlayerBox::Init() { initialised = true; }
