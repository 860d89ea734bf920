// The gift centre's rows of donors to thank and of requesters to answer.

#include <algorithm>
#include <vector>

#include "core/creation_helper.h"
#include "engine/assets/preferences.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "menu/widgets/roller.h"
#include "social/bar_list.h"
#include "social/return_favor_player_box.h"
#include "social/social_media.h"

namespace {

constexpr const char* kTag = "[SocialMedia] ";
constexpr float kRowsShownWithoutScrolling = 5;
constexpr float kScrollBase = -100;

// Keeps the order of first arrival and ignores an id that is already there, so reopening the
// screen does not grow the added lists.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

// Rebuilds one side's rows from its stored list. Each valid id sends its own profile request and
// the answer adds the row, so rows stand in the order in which answers come, not in list order.
void SocialMedia::InitReturnData(engine::Transform* container, Roller* roller, bool requester) {
  if (!container) return;
  // Counting down keeps the remaining indexes right even if a destroyed child leaves the container
  // at once.
  for (int i = container->childCount() - 1; i >= 0; --i)
    engine::Destroy(&container->GetChild(i)->gameObject());
  playerBoxRow = 0;
  (requester ? requesterRoller : donorRoller) = roller;
  const std::string list = engine::Preferences::GetString(requester ? kRequestersKey : kDonorsKey, "");
  // An empty list returns before the roller is touched, so its end and position stay as they were.
  if (list.empty()) return;
  // The trailing empty part counts: four friends make five parts.
  const auto parts = static_cast<float>(std::count(list.begin(), list.end(), '|') + 1);
  if (roller) {
    // Three friends make four parts, below five, so end equals start and nothing scrolls. Four
    // friends make five parts, and end becomes -100 minus three row steps.
    roller->end = parts < kRowsShownWithoutScrolling ? roller->start
                                                     : kScrollBase + (parts - 2) * -kPlayerBoxRowStep;
    roller->MoveToStart();
  }
  // Answers may come after the screen has closed; the callback tests both references and then adds
  // nothing.
  engine::Ref<SocialMedia> self(this);
  engine::Ref<engine::Transform> parent(container);
  for (const std::string& id : BarList::Split(list)) {
    if (!SocialId::Check(id, kTag)) continue;
    AddOnce(requester ? addedRequesters : addedDonors, id);
    platform::SocialNetworkClient::Current().GraphRequest(
        id, platform::GraphVerb::Get, {},
        [self, parent, requester](const std::string& error, const platform::GraphObject& profile) {
          if (self && parent && error.empty()) self->CreatePlayerBox(parent.Get(), kPlayerBoxRowStep, profile, requester);
        });
  }
}

void SocialMedia::CreatePlayerBox(engine::Transform* container, float rowStep, const platform::GraphObject& profile,
                                  bool requester) {
  const std::optional<std::string> id = GetObjectId(profile);
  // A profile without a valid id gets no box and uses up no row.
  if (!container || !id) return;
  auto* box = CreationHelper::SpawnLocal<ReturnFavorPlayerBox>(requester ? kRequesterBoxTemplate : kDonorBoxTemplate,
                                                                container, {0, 0, 0});
  if (!box) return;
  engine::Vector3 position = box->transform().localPosition();
  // The counter starts at 0, so the third box stands at twice rowStep. It advances only after a
  // successful spawn, which leaves no gap for a box that failed.
  position.y = static_cast<float>(playerBoxRow) * rowStep;
  box->transform().SetLocalPosition(position);
  ++playerBoxRow;
  if (profile.contains("name") && profile["name"].is_string()) box->SetPlayerName(profile["name"].get<std::string>());
  box->playerId = *id;
  // The picture may load after the row was destroyed by a new InitReturnData, hence the test in
  // the callback.
  engine::Ref<ReturnFavorPlayerBox> row(box);
  platform::SocialNetworkClient::Current().LoadProfilePicture(*id, [row](const std::optional<std::string>& file) {
    if (!row) return;
    if (file)
      row->SetPlayerPicture(*file);
    else
      row->SetGeneratedPicture();
  });
  Roller* roller = (requester ? requesterRoller : donorRoller).Get();
  for (MenuButton* button : {box->sendFuelBtn.Get(), box->sendPowerBoostBtn.Get()})
    if (button) button->roller = roller;
  box->isRequester = requester;
  box->Init();
}
