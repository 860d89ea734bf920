// Friend requests: from the player's button to the request dialog, what the
// dialog's result records, the popup naming friends already sent or asked
// today, and the use of a received gift.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <regex>
#include <utility>

#include "core/debug.h"
#include "engine/assets/preferences.h"
#include "engine/world/lifecycle.h"
#include "social/bar_list.h"
#include "social/social_media.h"
#include "social/social_media_deleter.h"
#include "social/social_popups.h"
#include "text/string_manager.h"

namespace {

using engine::Preferences;
using platform::GraphObject;

constexpr const char* kTag = "[SocialMedia] ";
constexpr const char* kMessage = "Spindrel";
constexpr const char* kObjectTitle = "Fuel";

platform::SocialNetworkClient& Client() { return platform::SocialNetworkClient::Current(); }

const char* ActionType(SocialRequestKind kind) { return kind == SocialRequestKind::Send ? "send" : "askfor"; }
const char* Title(SocialRequestKind kind) { return kind == SocialRequestKind::Send ? "Select to SEND" : "Select to ASK"; }
const char* DataPrefix(SocialRequestKind kind) { return kind == SocialRequestKind::Send ? "SEND" : "ASK"; }

const char* ObjectType(SocialGiftKind gift) {
  switch (gift) {
    case SocialGiftKind::Fuel:
      return "spindrelgame:fuel";
    case SocialGiftKind::PowerBoost:
      return "spindrelgame:power_boost";
    case SocialGiftKind::RewardKeyCode:
      return "spindrelgame:reward_key_code";
  }
  // Reached only by a value outside the enum, which is then treated as fuel.
  return "spindrelgame:fuel";
}

const char* DataSuffix(SocialGiftKind gift) {
  switch (gift) {
    case SocialGiftKind::Fuel:
      return "|FUEL";
    case SocialGiftKind::PowerBoost:
      return "|PB";
    case SocialGiftKind::RewardKeyCode:
      return "|KC";
  }
  return "|FUEL";
}

// Fuel and power boosts share one list, so a friend who was sent fuel is also on record for
// boosts. Key codes have a list of their own.
const char* SendListKey(SocialGiftKind gift) {
  return gift == SocialGiftKind::RewardKeyCode ? SocialMedia::kExcludedSendKeyCodeKey : SocialMedia::kExcludedSendKey;
}
const char* AskListKey(SocialGiftKind gift) {
  return gift == SocialGiftKind::RewardKeyCode ? SocialMedia::kExcludedAskKeyCodeKey : SocialMedia::kExcludedAskKey;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Drops empty parts: "12,,34," gives "12" and "34". When no separator is left, min turns npos into
// the text's length, so the last part is taken and begin then passes the end of the loop.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t begin = 0;
  while (begin <= text.size()) {
    const size_t end = std::min(text.find(separator, begin), text.size());
    if (end > begin) parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

// Undoes form encoding: "to%5B0%5D=12" becomes "to[0]=12". A percent sign without two hex digits
// after it is copied as it stands.
std::string UrlDecoded(const std::string& text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      // For "%5B" the two digits give 91, the character "[". The index then skips them, or they
      // would be copied as text too.
      decoded += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      decoded += c;
    }
  }
  return decoded;
}

std::string TwoDigits(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void SocialMedia::ClearEventsOnReset() {
  // The initialiser of a local static runs once, so repeated calls still register a single
  // handler. At a reset that handler drops the subscribers of both events.
  static const bool registered = (engine::Lifecycle::AddResetHandler([] {
    itemWasSend.Clear();
    promotionWindowAsked.Clear();
  }), true);
  (void)registered;
}

// Parks the request in the pending fields, because the permission check goes on through a
// callback. The fields hold one request at a time, and ContinueCreateRequest reads whatever stands
// there when it runs.
void SocialMedia::CreateRequest(SocialRequestKind kind, SocialGiftKind gift, bool ownerFlag,
                                std::optional<std::string> recipients, std::optional<std::string> excluded) {
  pendingRequestKind = kind;
  pendingGiftKind = gift;
  pendingOwnerFlag = ownerFlag;
  pendingRecipients = std::move(recipients);
  pendingExcluded = std::move(excluded);
  engine::Ref<SocialMedia> self(this);
  CheckPermissions([self] {
    if (self) self->ContinueCreateRequest();
  });
}

// Looks up the gift's object first and posts a new one only if the lookup found none. Either way
// ends in the open callback, which shows the dialog with that object's id.
void SocialMedia::ContinueCreateRequest() {
  const SocialRequestKind kind = pendingRequestKind;
  const SocialGiftKind gift = pendingGiftKind;
  const std::string recipients = pendingRecipients.value_or("");
  const std::string excluded = pendingExcluded.value_or("");
  const std::string data = std::string(DataPrefix(kind)) + DataSuffix(gift);
  // The owner flag once chose the path; every request is the player's own.
  const std::string path = std::string("me/objects/") + ObjectType(gift);
  // The dialog's result names the recipients but not what was sent, so UpdateRecipents and the
  // popup read kind and gift from these two fields.
  lastRequestKind = kind;
  lastGiftKind = gift;
  engine::Ref<SocialMedia> self(this);
  // The texts are captured by value, since the answer comes after this method's locals are gone.
  auto open = [self, kind, data, recipients, excluded](const std::string& objectId) {
    if (self) self->ShowDialog(kMessage, Title(kind), data, ActionType(kind), objectId, recipients, excluded);
  };
  Client().GraphRequest(path, platform::GraphVerb::Get, {}, [path, open](const std::string& error,
                                                                         const GraphObject& answer) {
    if (!error.empty()) {
      Debug::Log(std::string(kTag) + "the gift's object was not found; the request ends");
      return;
    }
    std::string objectId;
    // Elements without a valid id are passed over, and with several valid ones the last id wins.
    if (answer.is_object() && answer.contains("data") && answer["data"].is_array())
      for (const GraphObject& element : answer["data"])
        if (std::optional<std::string> id = GetObjectId(element)) objectId = *id;
    if (!objectId.empty()) {
      open(objectId);
      return;
    }
    // The new object travels as JSON text in the "object" field of the form.
    GraphObject object = GraphObject::object();
    object["og:title"] = kObjectTitle;
    Client().GraphRequest(path, platform::GraphVerb::Post, {{"object", object.dump()}},
                          [open](const std::string& postError, const GraphObject& made) {
                            if (!postError.empty()) {
                              Debug::Log(std::string(kTag) + "the gift's object could not be made; the request ends");
                              return;
                            }
                            // If the answer holds no valid id, no dialog opens.
                            if (std::optional<std::string> id = GetObjectId(made)) open(*id);
                          });
  });
}

// Only a text id that passes SocialId::Check is given back; an id sent as a JSON number counts as
// none. CreatePlayerBox relies on this too.
std::optional<std::string> SocialMedia::GetObjectId(const GraphObject& answer) {
  if (!answer.is_object() || !answer.contains("id") || !answer["id"].is_string()) return std::nullopt;
  std::string id = answer["id"].get<std::string>();
  if (!SocialId::Check(id, kTag)) return std::nullopt;
  return id;
}

void SocialMedia::ShowDialog(const std::string& message, const std::string& title, const std::string& data,
                             const std::string& actionType, const std::string& objectId, const std::string& recipients,
                             const std::string& /*excluded*/) {
  platform::GameRequestDialog dialog;
  dialog.message = message;
  dialog.title = title;
  dialog.data = data;
  dialog.objectId = objectId;
  dialog.actionType = actionType;
  // The recipients "12,34" become two entries. An id that fails the check is left out, and an
  // empty text leaves the dialog without preset recipients.
  for (const std::string& id : SplitOn(recipients, ','))
    if (SocialId::Check(id, kTag)) dialog.to.push_back(id);
  // Set before the dialog is shown, so that a result delivered during the call is still accepted
  // by GameDialogSuccess.
  requestDialogOpen = true;
  Client().ShowGameRequestDialog(dialog);
}

void SocialMedia::GameDialogSuccess(const GraphObject& result) {
  SocialMedia* social = Instance();
  // The flag lets one result through for an opened dialog. A repeated result, or one without a
  // dialog, would otherwise add to the lists and the daily count.
  if (!social || !social->requestDialogOpen) return;
  social->requestDialogOpen = false;
  std::vector<std::string> recipients;
  // The recipients may come as one text with commas or as an array of texts; both forms end in the
  // same vector.
  if (result.is_object() && result.contains("to")) {
    const GraphObject& to = result["to"];
    if (to.is_string()) recipients = SplitOn(to.get<std::string>(), ',');
    if (to.is_array())
      for (const GraphObject& id : to)
        if (id.is_string()) recipients.push_back(id.get<std::string>());
  }
  // A result without recipients records nothing and opens no popup.
  if (recipients.empty()) return;
  std::string joined;
  for (const std::string& id : recipients) joined += id + "|";
  social->UpdateRecipents(recipients, joined);
}

// Takes the result in its URL-encoded form. "to%5B0%5D=12&to%5B1%5D=34" is decoded first and then
// yields the ids 12 and 34, which UpdateRecipents checks one by one.
void SocialMedia::UpdateExcludedRecipents(const std::string& encoded) {
  static const std::regex recipient(R"(to\[\d*\]=(\d*))");
  const std::string decoded = UrlDecoded(encoded);
  std::vector<std::string> ids;
  for (auto match = std::sregex_iterator(decoded.begin(), decoded.end(), recipient); match != std::sregex_iterator();
       ++match)
    ids.push_back((*match)[1].str());
  UpdateRecipents(ids, encoded);
}

// Splits the recipients into new ones, which join the stored list, and repeated ones, which the
// popup may name. With the list holding 12 and a send to 12 and 34, 12 is repeated, while 34 is
// added and counted once by DailySenderAdd.
void SocialMedia::UpdateRecipents(const std::vector<std::string>& recipients, const std::string& /*joined*/) {
  const bool asking = lastRequestKind == SocialRequestKind::AskFor;
  // The pair of kind and gift picks the list, so asks and sends never mix.
  const char* key = asking ? AskListKey(lastGiftKind) : SendListKey(lastGiftKind);
  std::string list = Preferences::GetString(key, "");
  std::string repeated;
  std::vector<std::string> valid;
  for (const std::string& id : recipients) {
    // Only ids may be stored or counted.
    if (!SocialId::Check(id, kTag)) continue;
    // Repeated ids are valid as well: this vector goes to the itemWasSend event when no popup is
    // due.
    valid.push_back(id);
    if (BarList::Contains(list, id)) {
      repeated = BarList::Add(repeated, id);
      continue;
    }
    list = BarList::Add(list, id);
    if (!asking) DailySenderAdd();
  }
  bool donorLeftOut = false;
  // For fuel and boosts, known donors who were not among the recipients are counted as repeated.
  // donorLeftOut then changes the wording for an ask in TryShowAlreadySentPopup.
  if (lastGiftKind != SocialGiftKind::RewardKeyCode) {
    for (const std::string& donor : fbDonorsIds) {
      if (BarList::Contains(repeated, donor) || Holds(valid, donor)) continue;
      repeated = BarList::Add(repeated, donor);
      donorLeftOut = true;
    }
  } else if (asking) {
    // When asking for key codes, friends whose keys are already stored count as repeated too.
    for (const std::string& keySender : BarList::Split(Preferences::GetString(kKeyCodeIdsKey, "")))
      if (!BarList::Contains(repeated, keySender)) repeated = BarList::Add(repeated, keySender);
  }
  Preferences::SetString(key, list);
  Preferences::Save();
  // Only ids that stand in both the stored list and the repeated one are named, so a donor added
  // above without a list entry is not. For an ask the friend must also be a current donor.
  std::string popupIds;
  for (const std::string& id : BarList::Split(list))
    if (BarList::Contains(repeated, id) && (!asking || Holds(fbDonorsIds, id))) popupIds += id + "|";
  CreatePopupAlreadySentToday(popupIds, donorLeftOut, BarList::Join(valid));
}

// Asks for each friend's name separately and opens the popup when the number of names reaches the
// number of friends. The round number ties an answer to its own popup, so late answers of an
// earlier one cannot raise the new count.
void SocialMedia::CreatePopupAlreadySentToday(const std::string& ids, bool donorLeftOut, const std::string& joined) {
  alreadySentNamesFetched = 0;
  const int32_t round = ++alreadySentRound;
  const std::vector<std::string> friends = BarList::Split(ids);
  const auto expected = static_cast<int32_t>(friends.size());
  // The callbacks share this vector; it must outlive the call, because the names arrive later.
  auto names = std::make_shared<std::vector<std::string>>();
  engine::Ref<SocialMedia> self(this);
  for (const std::string& id : friends) {
    if (!SocialId::Check(id, kTag)) continue;
    Client().GraphRequest(id, platform::GraphVerb::Get, {},
                          [self, round, expected, names, donorLeftOut](const std::string& error,
                                                                       const GraphObject& profile) {
                            // A later dialog's popup has started counting anew.
                            if (!self || round != self->alreadySentRound || !error.empty()) return;
                            std::string name;
                            if (profile.is_object() && profile.contains("name") && profile["name"].is_string())
                              name = profile["name"].get<std::string>();
                            // A profile without a name adds an empty text and still counts, so it
                            // does not hold up the popup.
                            names->push_back(name);
                            ++self->alreadySentNamesFetched;
                            self->TryShowAlreadySentPopup(expected, *names, donorLeftOut);
                          });
  }
  // No repeated friend means no popup, and the subscribers hear of the valid recipients at once.
  if (friends.empty() && itemWasSend.HasSubscribers()) itemWasSend.Fire(joined);
}

void SocialMedia::TryShowAlreadySentPopup(int32_t expected, const std::vector<std::string>& names,
                                          bool donorLeftOut) {
  // Called after each name; until the last one is in, it returns here. If the popup cannot be
  // shown at that moment, nothing opens.
  if (alreadySentNamesFetched < expected || !SocialPopups::CanShow()) return;
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
  const int32_t left = SecondsUntilDayEnd();
  // With 3900 seconds left, 3900 / 3600 gives "01" and 3900 / 60 % 60, which is 65 % 60, gives
  // "05".
  const std::string hours = TwoDigits(left / 3600);
  const std::string minutes = TwoDigits(left / 60 % 60);
  std::string body;
  // Key codes come first because their texts carry no time. The two limit texts take hours and
  // minutes until the day ends, while an ask with a left-out donor says the gift was already
  // received.
  if (lastGiftKind == SocialGiftKind::RewardKeyCode)
    body = StringManager::Get(lastRequestKind == SocialRequestKind::Send ? "key_already_sent" : "already_received_key",
                              joined);
  else if (lastRequestKind == SocialRequestKind::Send)
    body = StringManager::Get("limit_reach_send", joined, hours, minutes);
  else if (!donorLeftOut)
    body = StringManager::Get("limit_reach_request", joined, hours, minutes);
  else
    body = StringManager::Get(lastGiftKind == SocialGiftKind::Fuel ? "already_received_fuel" : "already_received_boost",
                              joined);
  SocialPopups::Open(body, {{PopupButtonVariant::Green, nullptr, true, "popup_ok"}}, false);
}

// Takes the friend out of the stored list and out of memory. With only the stored list changed,
// the reward checker's Store would add the id again from the vector.
void SocialMedia::RemoveFromPlayerList(const std::string& friendId, bool requester) {
  const char* key = requester ? kRequestersKey : kDonorsKey;
  Preferences::SetString(key, BarList::Remove(Preferences::GetString(key, ""), friendId));
  Preferences::Save();
  if (SocialMedia* social = Instance()) {
    std::vector<std::string>& ids = requester ? social->fbRequesterIds : social->fbDonorsIds;
    std::erase(ids, friendId);
  }
}

// The gift goes to the deleter first, so the count is updated after that. UsePowerBoost keeps the
// same order.
void SocialMedia::UseFuel(bool consume) {
  SocialMediaDeleter::DeleteFuel(consume);
  UpdateFuelCnt();
}

void SocialMedia::UsePowerBoost(bool consume) {
  SocialMediaDeleter::DeletePowerBoost(consume);
  UpdatePowerBoostCount();
}
