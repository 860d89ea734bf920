/*
 * Carries a tap from the pin's button to its page: the button calls ButtonAction, which passes the
 * pin itself to MapTier::ItemPressed if the pin is clickable and still has a page.
 */
#include "map/pages/map_item.h"

#include "core/creation_helper.h"
#include "engine/world/game_object.h"
#include "map/pages/map_tier.h"
#include "map/pages/mechanic_map_item.h"

MechanicMapItem* MapItem::CreateMechanic() {
  MechanicMapItem* item = CreationHelper::Spawn<MechanicMapItem>(MechanicTemplatePath, engine::Vector3());
  // The kind must be set because a MapItem starts as RaceInfluence, which IsRaceItem counts as a
  // race.
  if (item) item->type = MapItemType::Mechanic;
  return item;
}

void MapItem::SetControl(MapTier* page) { control = page; }

void MapItem::SetRoller(Roller* roller) {
  if (MenuButton* button = menuButton.Get()) button->roller = roller;
}

void MapItem::SetActive(bool active) { gameObject().SetActive(active); }

bool MapItem::IsActive() const { return gameObject().activeSelf(); }

void MapItem::ButtonAction() {
  if (!buttonEnabled) return;
  if (MapTier* page = control.Get()) page->ItemPressed(*this);
}
