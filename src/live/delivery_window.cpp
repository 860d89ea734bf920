#include "live/delivery_window.h"

#include <utility>

#include "engine/world/game_object.h"
#include "player/player_data.h"

void DeliveryWindow::SetDeliveryConfirmation(int32_t wait, int32_t price, std::function<void()> onSkip) {
  waitSeconds = wait;
  skipPrice = price;
  skip = std::move(onSkip);
}

void DeliveryWindow::SetForCar(const CarData& car) {
  carId = car.id;
  shownObject.Reset();
}

void DeliveryWindow::SetGameObject(engine::GameObject* shown) {
  shownObject = shown;
  carId.reset();
}

bool DeliveryWindow::Skip() {
  if (!PlayerData::TrySpendingPremium(skipPrice)) return false;
  if (skip) skip();
  return true;
}
