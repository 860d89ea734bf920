#pragma once
// What the player state and the race ask of the car collection about the
// cars the player owns. The collection lives above them
// (garage/car_manager.h implements this and registers itself when it is
// created); without one the player owns no car.

#include <optional>
#include <string>

#include "core/registered_service.h"

class PlayerCar;

class IPlayerCars : public RegisteredService<IPlayerCars> {
 public:
  virtual ~IPlayerCars() = default;

  // The owned car of that id; null when the player does not own it.
  virtual PlayerCar* GetPlayerCar(const std::string& carId) = 0;
  // The id of the current car; none or empty when the player has none.
  virtual std::optional<std::string> CurrentPlayerCarId() const = 0;
  // Makes an owned car the current one, saved at once; false (logged) for a
  // car the player does not own.
  virtual bool SetCurrentPlayerCarId(const std::string& carId) = 0;
  // Makes the first owned car the current one (the developer race).
  virtual void DebugSetPlayerCar() = 0;
  // The id of the first car the player bought; empty before any purchase.
  virtual std::string FirstBoughtCar() const = 0;
};
