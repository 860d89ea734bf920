/*
 * Plays Facebook and Twitter from memory. Requests record their arguments and hand a closure to
 * Later; the frame's poll, or a direct DeliverAnswers or DeliverAnswer, runs it and fires the
 * matching event or callback. The two logins decide success when called, while the other requests
 * that can fail check network, session and scripted errors on delivery, so they see what earlier
 * answers changed. The graph calls, the app-request feed and the profiles share the graph and
 * account data, and index 0 of the paired arrays is Facebook, 1 Twitter.
 */
#include "platform/services/stand_in_social_network_client.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/world/lifecycle.h"
#include "platform/device_facts.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<SocialNetworkClient, StandInSocialNetworkClient>;

// Points at the newest living instance without owning it, so the one registered poll serves
// whichever client is current.
StandInSocialNetworkClient*& Live() {
  static StandInSocialNetworkClient* live = nullptr;
  return live;
}

constexpr const char* kOffline = "The Internet connection appears to be offline.";

}  // namespace

std::string_view SocialNetworkName(SocialNetwork network) {
  return network == SocialNetwork::Twitter ? "Twitter" : "Facebook";
}

SocialNetworkClient& SocialNetworkClient::Current() { return Installed::Current(); }

void SocialNetworkClient::Install(std::unique_ptr<SocialNetworkClient> client) { Installed::Install(std::move(client)); }

StandInSocialNetworkClient& StandInSocialNetworkClient::Install() { return Installed::InstallNew(); }

StandInSocialNetworkClient::StandInSocialNetworkClient() {
  // Answers are outside events: the frame polls for them at step 0.
  static const bool polled = [] {
    // The static initialiser runs once per run; later instances reuse this source and only replace
    // the pointer it reads.
    engine::Lifecycle::AddOutsideSource([] {
      if (StandInSocialNetworkClient* client = Live()) client->DeliverAnswers();
    });
    return true;
  }();
  (void)polled;
  Live() = this;
}

StandInSocialNetworkClient::~StandInSocialNetworkClient() {
  // Clears the pointer only if it is still this instance, since a successor may already have put
  // itself there.
  if (Live() == this) Live() = nullptr;
}

bool StandInSocialNetworkClient::Online() const {
  return DeviceFacts::Current().InternetAccess() != NetworkAccess::None;
}

// silent is tested when the request is made: its answer is dropped for good, along with any state
// change inside it, while answers already queued still arrive.
void StandInSocialNetworkClient::Later(std::function<void()> answer) {
  if (!silent) answers.push_back(std::move(answer));
}

// The keys are stored unchecked and the initialised event fires even for empty ones; TwitterLogin
// is what refuses them.
void StandInSocialNetworkClient::InitTwitter(const std::string& consumerKey, const std::string& consumerSecret) {
  ++initCount[1];
  twitterKey = consumerKey;
  twitterSecret = consumerSecret;
  Later([] { TwitterInitialised.Fire(); });
}

void StandInSocialNetworkClient::Login(const std::vector<std::string>& permissions) {
  // Captured at the call: an account made available before delivery does not turn this login into
  // a success.
  const bool success = accountAvailable[0] && Online();
  Later([this, success, permissions] {
    if (!success) {
      LoginFailed.Fire(SocialError{Online() ? "The user cancelled the login." : kOffline});
      return;
    }
    sessionValid[0] = true;
    // Permissions add up over logins without duplicates: holding a and b, a login for b and c
    // leaves a, b, c.
    for (const std::string& permission : permissions)
      if (std::find(grantedPermissions.begin(), grantedPermissions.end(), permission) == grantedPermissions.end())
        grantedPermissions.push_back(permission);
    SessionOpened.Fire();
  });
}

// Read and publish logins differ only in the list that records them; both grant through Login.
void StandInSocialNetworkClient::LoginWithReadPermissions(const std::vector<std::string>& permissions) {
  readLogins.push_back(permissions);
  Login(permissions);
}

void StandInSocialNetworkClient::LoginWithPublishPermissions(const std::vector<std::string>& permissions) {
  publishLogins.push_back(permissions);
  Login(permissions);
}

// The session is checked on delivery, so a login queued just before counts. A scripted
// permissionsError wins over the offline and session reasons, and an empty callback is skipped.
void StandInSocialNetworkClient::GetPermissions(PermissionsDone done) {
  Later([this, done = std::move(done)] {
    if (!done) return;
    if (!Online() || !sessionValid[0] || permissionsError)
      done(SocialError{permissionsError.value_or(Online() ? "no session" : kOffline)}, {});
    else
      done(std::nullopt, grantedPermissions);
  });
}

void StandInSocialNetworkClient::GetProfile(ProfileDone done) {
  Later([this, done = std::move(done)] {
    if (!done) return;
    if (!Online() || !sessionValid[0] || profileError)
      done(SocialError{profileError.value_or(Online() ? "no session" : kOffline)}, std::nullopt);
    else
      done(std::nullopt, account.player);
  });
}

void StandInSocialNetworkClient::GraphRequest(const std::string& path, GraphVerb verb,
                                              const std::map<std::string, std::string>& parameters, GraphDone done) {
  // Recorded before any check, so refused calls, and those made while silent, are listed too. The
  // parameters go no further than this record.
  graphCalls.push_back({path, verb, parameters});
  // The first matching check decides. Post comes before the lookup, so it succeeds on any path,
  // hands out a fresh id and stores nothing in graph. On an error the result stays an empty
  // object.
  Later([this, path, verb, done = std::move(done)] {
    std::string error;
    GraphObject result = GraphObject::object();
    if (!Online())
      error = kOffline;
    else if (!sessionValid[0])
      error = "An active access token must be used.";
    else if (auto scripted = graphErrors.find(path); scripted != graphErrors.end())
      error = scripted->second;
    else if (verb == GraphVerb::Post)
      result["id"] = std::to_string(nextRequestId++);
    else if (auto object = graph.find(path); object == graph.end()) {
      // Only a Get falls back to the known people; a Delete on a person's id ends in the 404
      // below.
      if (const SocialProfile* person = verb == GraphVerb::Get ? Person(path) : nullptr) {
        result["id"] = person->id;
        result["name"] = person->name;
      } else {
        error = "HTTP 404: the object does not exist";
      }
    } else if (verb == GraphVerb::Get) {
      result = object->second;
    } else {
      graph.erase(object);
      // The request is also listed in the feed; without this step a deleted one would show up
      // again at the next read of the list. path is the closure's own copy, so it outlives the
      // erased entry.
      TakeOffFeed(path);
      result["success"] = true;
    }
    if (done) done(error, result);
  });
}

void StandInSocialNetworkClient::ShowGameRequestDialog(const GameRequestDialog& dialog) {
  gameDialogs.push_back(dialog);
  // Recipients are settled at the call: the dialog's own list, or dialogPicks when it names
  // nobody.
  Later([this, to = dialog.to.empty() ? dialogPicks : dialog.to] {
    if (!Online() || !sessionValid[0] || gameDialogError) {
      GameDialogFailed.Fire(SocialError{gameDialogError.value_or(Online() ? "no session" : kOffline)});
      return;
    }
    // Draws on the same counter as graph posts, so the two never share a number.
    const std::string request = std::to_string(nextRequestId++);
    // The alternative answer is a query string sent through the share event. Request 7 to a and b
    // gives request=7&to%5B0%5D=a&to%5B1%5D=b, where %5B and %5D are the encoded square brackets.
    if (gameDialogAnswersEncoded) {
      std::string encoded = "request=" + request;
      for (size_t i = 0; i < to.size(); ++i) encoded += "&to%5B" + std::to_string(i) + "%5D=" + to[i];
      ShareDialogSucceeded.Fire(encoded);
      return;
    }
    GraphObject result = GraphObject::object();
    result["request"] = request;
    result["to"] = to;
    GameDialogSucceeded.Fire(result);
  });
}

void StandInSocialNetworkClient::AddAppRequest(const GraphObject& entry) {
  GraphObject& feed = graph[kRequestsPath];
  // A missing or misshapen feed is replaced by an empty one, since push_back needs an array.
  if (!feed.is_object() || !feed.contains("data") || !feed["data"].is_array()) feed = {{"data", GraphObject::array()}};
  feed["data"].push_back(entry);
  // Stored under its own id as well, so it can be read and deleted by path. An entry without a
  // text id lives only in the feed.
  if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) graph[entry["id"].get<std::string>()] = entry;
}

void StandInSocialNetworkClient::AddAppRequest(const std::string& id, const std::string& data,
                                               const std::string& fromId, const std::string& createdTime) {
  AddAppRequest(GraphObject{{"id", id}, {"data", data}, {"from", {{"id", fromId}}}, {"created_time", createdTime}});
}

void StandInSocialNetworkClient::TakeOffFeed(const std::string& id) {
  auto feed = graph.find(kRequestsPath);
  if (feed == graph.end() || !feed->second.is_object() || !feed->second.contains("data") ||
      !feed->second["data"].is_array())
    return;
  GraphObject& entries = feed->second["data"];
  // Walks backwards so that an erase shifts only entries already seen; every entry with the id
  // goes, duplicates included.
  for (size_t i = entries.size(); i-- > 0;)
    if (entries[i].is_object() && entries[i].contains("id") && entries[i]["id"] == id) entries.erase(i);
}

// The player is tried first, then friends, then nonFriends, and the first match wins. The pointer
// leads into account, so use it before those lists change.
const SocialProfile* StandInSocialNetworkClient::Person(const std::string& id) const {
  if (account.player.id == id) return &account.player;
  for (const std::vector<SocialProfile>* people : {&account.friends, &account.nonFriends})
    for (const SocialProfile& person : *people)
      if (person.id == id) return &person;
  return nullptr;
}

// Needs the network but no session, unlike the game-request dialog. nextPostId is not advanced
// here, so repeated shares report the same id until it is set anew.
void StandInSocialNetworkClient::ShowShareDialog(const ShareDialog& dialog) {
  shareDialogs.push_back(dialog);
  Later([this] {
    if (!Online() || shareError)
      ShareDialogFailed.Fire(SocialError{shareError.value_or(kOffline)});
    else
      ShareDialogSucceeded.Fire(nextPostId);
  });
}

void StandInSocialNetworkClient::LoadProfilePicture(const std::string& userId,
                                                    std::function<void(const std::optional<std::string>& file)> done) {
  Later([this, userId, done = std::move(done)] {
    if (!done) return;
    auto picture = pictures.find(userId);
    // Being offline and having no picture for the user look the same to the caller: none.
    done(Online() && picture != pictures.end() ? std::optional<std::string>(picture->second) : std::nullopt);
  });
}

void StandInSocialNetworkClient::TwitterLogin() {
  ++twitterLogins;
  // Needs an earlier InitTwitter with both keys non-empty. This reason is reported ahead of the
  // other two.
  const bool initialised = initCount[1] > 0 && !twitterKey.empty() && !twitterSecret.empty();
  const bool success = initialised && accountAvailable[1] && Online();
  Later([this, success, initialised] {
    if (!success) {
      TwitterLoginFailed.Fire(!initialised ? "not initialised" : Online() ? "cancelled" : kOffline);
      return;
    }
    sessionValid[1] = true;
    TwitterLoginSucceeded.Fire(account.player.name);
  });
}

// The text is recorded even when the post fails. Success carries nextPostId, the same field the
// share dialog reports.
void StandInSocialNetworkClient::PostStatus(const std::string& text) {
  statusPosts.push_back(text);
  Later([this] {
    if (!Online() || !sessionValid[1] || statusError) {
      TwitterRequestFailed.Fire(statusError.value_or(Online() ? "not logged in" : kOffline));
      return;
    }
    GraphObject result = GraphObject::object();
    result["id_str"] = nextPostId;
    TwitterRequestFinished.Fire(result);
  });
}

size_t StandInSocialNetworkClient::DeliverAnswers() {
  size_t answered = 0;
  // The count is taken up front, so requests made by an answer wait for the next delivery instead
  // of prolonging this loop.
  for (size_t due = answers.size(); due > 0 && !answers.empty(); --due, ++answered) {
    std::function<void()> answer = std::move(answers.front());
    answers.pop_front();
    answer();
  }
  return answered;
}

// Answers one request out of turn: 0 is the oldest, and those behind it move up by one. Past the
// end nothing runs and the result is false.
bool StandInSocialNetworkClient::DeliverAnswer(size_t index) {
  if (index >= answers.size()) return false;
  std::function<void()> answer = std::move(answers[index]);
  // Erased before it runs, because the answer may queue further requests and change the deque.
  answers.erase(answers.begin() + static_cast<std::ptrdiff_t>(index));
  answer();
  return true;
}

}  // namespace platform
