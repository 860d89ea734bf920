#pragma once
// What the map's pages, tier list and rank chooser tell the race map pane.
// The pane sits above them (it owns them), so they reach it through this
// interface and a link that goes dead with the pane's object.

#include <cstdint>

#include "engine/world/component.h"
#include "engine/world/object.h"

class RaceMapItem;

class IMapPaneEvents {
 public:
  virtual ~IMapPaneEvents() = default;

  // A race pin was tapped.
  virtual void PlayerSelectedRace(RaceMapItem& item) = 0;
  // The list settled on another page, or a slow roll ended; tiers from 1.
  virtual void TierChanged(int32_t tier) = 0;
  // After the TierChanged that ends a slow roll.
  virtual void SlowRollFinished() = 0;
  // The street rank picked in the rank chooser (a ZoneRank's value).
  virtual void ZoneRankChosen(int32_t rank) = 0;
};

// A weak link to the pane: none once its object is destroyed.
class MapPaneLink {
 public:
  MapPaneLink() = default;
  template <class T>
  MapPaneLink(T* pane) : owner(pane), events(pane) {}

  IMapPaneEvents* Get() const { return owner ? events : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  engine::Ref<engine::Behaviour> owner;
  IMapPaneEvents* events = nullptr;
};
