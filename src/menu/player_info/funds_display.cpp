/*
 * Passes the player's balances to the two counters. Both refresh methods run PlaySounds first,
 * which compares the balances with those it last saw; Set bypasses that record.
 */
#include "menu/player_info/funds_display.h"

#include "menu/player_info/animated_display.h"
#include "player/player_data.h"
#include "race/audio/menu_audio.h"

void FundsDisplay::Refresh() {
  PlaySounds();
  Set(PlayerData::Cash(), PlayerData::PremiumCurrency());
}

void FundsDisplay::RefreshImmediate() {
  PlaySounds();
  if (AnimatedDisplay* cash = cashDisplay.Get()) cash->SetImmediate(PlayerData::Cash());
  if (AnimatedDisplay* premium = premiumDisplay.Get()) premium->SetImmediate(PlayerData::PremiumCurrency());
}

void FundsDisplay::Set(int cash, int premium) {
  if (AnimatedDisplay* display = cashDisplay.Get()) display->SetAnimated(cash);
  if (AnimatedDisplay* display = premiumDisplay.Get()) display->SetAnimated(premium);
}

void FundsDisplay::PlaySounds() {
  const int cash = PlayerData::Cash();
  const int premium = PlayerData::PremiumCurrency();
  // The first call has only the default zeros to compare with, so a starting balance of 500 would
  // otherwise sound like a gain.
  if (!firstRefresh && (cash != lastCash || premium != lastPremium)) {
    if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayCurrencyUp();
  }
  // Stored on every call, so one change sounds once however many refreshes follow.
  lastCash = cash;
  lastPremium = premium;
  firstRefresh = false;
}
