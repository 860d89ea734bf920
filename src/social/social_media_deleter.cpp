/*
 * Sends deletions of friend requests to the network and tracks the ids that are not yet confirmed,
 * in memory and in the preferences store. DeleteRequest notes the id before sending; the answer
 * then either clears it from both lists or writes it to the stored one. CheckRequestsToDelete
 * feeds the stored ids back through DeleteRequest, so a retry follows the same path. A confirmed
 * deletion of a used gift also updates the gift lists and counts of the SocialMedia object.
 */
#include "social/social_media_deleter.h"

#include <algorithm>

#include "core/debug.h"
#include "core/device/device.h"
#include "engine/assets/preferences.h"
#include "engine/world/resettable_static.h"
#include "platform/services/social_network_client.h"
#include "social/bar_list.h"
#include "social/social_media.h"

namespace {

constexpr const char* kTag = "[SocialMediaDeleter] ";

std::vector<std::string>& InFlight() {
  return engine::ResettableStatic<SocialMediaDeleter, std::vector<std::string>>();
}

void Store(const std::string& list) {
  engine::Preferences::SetString(SocialMediaDeleter::kRequestsToDeleteKey, list);
  engine::Preferences::Save();
}

// Removes the first match only and tells whether there was one; Consumed relies on that answer to
// pick the count to lower.
bool Take(std::vector<std::string>& ids, const std::string& id) {
  auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return false;
  ids.erase(found);
  return true;
}

// An id in neither list lowers no count, as with a gift that DeleteOldest took off before the
// answer came.
void Consumed(const std::string& id) {
  SocialMedia* social = SocialMedia::Instance();
  if (!social) return;
  // The used gift itself leaves its list, not whichever is oldest.
  if (Take(social->fuelRequestIds, id))
    social->UpdateFuelCnt();
  else if (Take(social->powerBoostsRequestIds, id))
    social->UpdatePowerBoostCount();
}

void DeleteOldest(std::vector<std::string> SocialMedia::*list, bool sendDelete) {
  SocialMedia* social = SocialMedia::Instance();
  if (!social || (social->*list).empty()) return;
  // A copy, because the list may change before the id is last used. Take then looks for this id
  // instead of erasing the front, so if it is gone already, the next gift stays.
  const std::string id = (social->*list).front();
  if (sendDelete) SocialMediaDeleter::DeleteRequest(id, true);
  Take(social->*list, id);
}

}  // namespace

// Only the list in memory is emptied; the stored ids stay for CheckRequestsToDelete.
void SocialMediaDeleter::Init() { InFlight().clear(); }

const std::vector<std::string>& SocialMediaDeleter::requestIdsToDelete() { return InFlight(); }

void SocialMediaDeleter::DeleteRequest(const std::string& id, bool consume) {
  if (id.empty() || !SocialId::Check(id, kTag)) return;
  std::vector<std::string>& inFlight = InFlight();
  if (std::find(inFlight.begin(), inFlight.end(), id) == inFlight.end()) inFlight.push_back(id);
  if (!Device::IsConnected()) {
    // The id is now in both lists, and nothing is sent until CheckRequestsToDelete runs.
    UpdateRequestToDelete(id);
    return;
  }
  platform::SocialNetworkClient::Current().GraphRequest(
      id, platform::GraphVerb::Delete, {}, [id, consume](const std::string& error, const platform::GraphObject&) {
        // Tested before the general error case, since this text is an error too and would
        // otherwise be stored for another retry.
        if (error.find("404") != std::string::npos) {
          RemoveFromDeleteList(id);
        } else if (!error.empty()) {
          Debug::Log(std::string(kTag) + "a deletion failed; kept for a retry");
          UpdateRequestToDelete(id);
        } else {
          if (consume) Consumed(id);
          RemoveFromDeleteList(id);
        }
      });
}

void SocialMediaDeleter::DeleteFuel(bool sendDelete) { DeleteOldest(&SocialMedia::fuelRequestIds, sendDelete); }

void SocialMediaDeleter::DeletePowerBoost(bool sendDelete) {
  DeleteOldest(&SocialMedia::powerBoostsRequestIds, sendDelete);
}

void SocialMediaDeleter::CheckRequestsToDelete() {
  const std::string stored = engine::Preferences::GetString(kRequestsToDeleteKey, "");
  std::string kept;
  for (const std::string& id : BarList::Split(stored))
    if (SocialId::Check(id, kTag)) kept = BarList::Add(kept, id);
  if (kept != stored) Store(kept);
  // Walks its own copy, as an answer may rewrite the stored list meanwhile. Passing true lets a
  // retry that succeeds still take a listed gift off its list and count.
  for (const std::string& id : BarList::Split(kept)) DeleteRequest(id, true);
}

void SocialMediaDeleter::RemoveFromDeleteList(const std::string& id) {
  Take(InFlight(), id);
  Store(BarList::Remove(engine::Preferences::GetString(kRequestsToDeleteKey, ""), id));
}

void SocialMediaDeleter::UpdateRequestToDelete(const std::string& id) {
  // Merged rather than overwritten, so ids stored by an earlier run and not yet retried are not
  // lost.
  std::string list = BarList::Join(InFlight());
  for (const std::string& kept : BarList::Split(engine::Preferences::GetString(kRequestsToDeleteKey, "")))
    if (SocialId::IsValid(kept)) list = BarList::Add(list, kept);
  Store(BarList::Add(list, id));
}

// The id enters neither list, so a deletion that fails, or is asked for offline, is not retried.
void SocialMediaDeleter::DeleteObject(const std::string& id) {
  if (id.empty() || !SocialId::Check(id, kTag) || !Device::IsConnected()) return;
  platform::SocialNetworkClient::Current().GraphRequest(id, platform::GraphVerb::Delete, {},
                                                        [](const std::string&, const platform::GraphObject&) {});
}
