/*
 * Keeps at most one manager in a resettable slot, and passes a request for offers to the scene's
 * offerwall component, which works without that manager.
 */
#include "ads/tapjoy_manager.h"

#include "ads/placement_offerwall.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"

namespace {

engine::Ref<TapjoyManager>& Slot() { return engine::ResettableStatic<TapjoyManager, engine::Ref<TapjoyManager>>(); }

}  // namespace

void TapjoyManager::Init() {
  // With the switch off, a filled slot would still keep a second call from spawning another
  // manager.
  if (offerwallDisabled || Slot()) return;
  Slot() = CreationHelper::SpawnScriptInstance<TapjoyManager>(&PersistentAnchor::Get());
}

TapjoyManager* TapjoyManager::Instance() { return Slot().Get(); }

void TapjoyManager::ShowOffers() {
  PlacementOfferwall* offerwall = PlacementOfferwall::instance.Get();
  if (!offerwall) {
    Debug::LogWarning("TapjoyManager: no offerwall in this scene");
    return;
  }
  offerwall->ShowOfferwall();
}
