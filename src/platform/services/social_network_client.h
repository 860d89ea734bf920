#pragma once
// The social networks' client as the game uses it: Facebook, where friends
// gift each other through game requests, and Twitter, where the player posts.
//
// Nothing answers inside a call. Logins, dialogs and posts answer through the
// client's events below, which the game hears only through its two relays
// (social/facebook_event_relay.h, social/twitter_event_relay.h); graph calls,
// the permission list, the profile and pictures answer their own callback.
// Everything arrives on the main thread, on a later frame.
//
// The installed client answers; by default a stand-in
// (stand_in_social_network_client.h), and every reset installs a fresh one.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/world/event.h"

namespace platform {

enum class SocialNetwork { Facebook = 0, Twitter = 1 };

// "Facebook", "Twitter".
std::string_view SocialNetworkName(SocialNetwork network);

// What a network says went wrong. "404" in the message: the object is gone.
struct SocialError {
  std::string message;
};

// A graph answer: the dictionary the server sent.
using GraphObject = nlohmann::json;

enum class GraphVerb { Get, Post, Delete };

struct SocialProfile {
  std::string id;
  std::string name;
};

// The game-request dialog's contents; `to` preselects recipients by id.
struct GameRequestDialog {
  std::string message;
  std::string title;
  std::string data;
  std::string objectId;
  std::string actionType;
  std::vector<std::string> to;
};

struct ShareDialog {
  std::string contentLink;
  std::string pictureLink;
  std::string title;
  std::string description;
};

class SocialNetworkClient {
 public:
  virtual ~SocialNetworkClient() = default;

  virtual void InitFacebook() = 0;
  virtual void InitTwitter(const std::string& consumerKey, const std::string& consumerSecret) = 0;
  // A login (of this run or an earlier one) the network still honours.
  virtual bool IsSessionValid(SocialNetwork network) const = 0;

  // Answer SessionOpened or LoginFailed.
  virtual void LoginWithReadPermissions(const std::vector<std::string>& permissions) = 0;
  virtual void LoginWithPublishPermissions(const std::vector<std::string>& permissions) = 0;
  // The permissions the server holds for the player, or an error.
  using PermissionsDone = std::function<void(const std::optional<SocialError>&, const std::vector<std::string>&)>;
  virtual void GetPermissions(PermissionsDone done) = 0;
  // The player's own profile ("me"), or an error.
  using ProfileDone = std::function<void(const std::optional<SocialError>&, const std::optional<SocialProfile>&)>;
  virtual void GetProfile(ProfileDone done) = 0;
  // A graph call by path; the error text is empty on success.
  using GraphDone = std::function<void(const std::string& error, const GraphObject& result)>;
  virtual void GraphRequest(const std::string& path, GraphVerb verb, const std::map<std::string, std::string>& parameters,
                            GraphDone done) = 0;
  // Answer GameDialogSucceeded (with "request" and a "to" list) or GameDialogFailed.
  virtual void ShowGameRequestDialog(const GameRequestDialog& dialog) = 0;
  // Answer ShareDialogSucceeded with the post id, or ShareDialogFailed.
  virtual void ShowShareDialog(const ShareDialog& dialog) = 0;
  // The local file of a user's picture; none when it cannot be had.
  virtual void LoadProfilePicture(const std::string& userId,
                                  std::function<void(const std::optional<std::string>& file)> done) = 0;

  // Answer TwitterLoginSucceeded or TwitterLoginFailed.
  virtual void TwitterLogin() = 0;
  // Answer TwitterRequestFinished or TwitterRequestFailed.
  virtual void PostStatus(const std::string& text) = 0;

  // Facebook's events.
  static inline engine::Event<> SessionOpened;
  static inline engine::Event<const SocialError&> LoginFailed;
  static inline engine::Event<const GraphObject&> GraphRequestCompleted;
  static inline engine::Event<const SocialError&> GraphRequestFailed;
  static inline engine::Event<bool> ComposerCompleted;
  static inline engine::Event<const SocialError&> ShareDialogFailed;
  static inline engine::Event<const std::string&> ShareDialogSucceeded;
  static inline engine::Event<const SocialError&> GameDialogFailed;
  static inline engine::Event<const GraphObject&> GameDialogSucceeded;
  // Twitter's events.
  static inline engine::Event<> TwitterInitialised;
  static inline engine::Event<const std::string&> TwitterLoginSucceeded;
  static inline engine::Event<const std::string&> TwitterLoginFailed;
  // The result object, when the network sent one.
  static inline engine::Event<const std::optional<GraphObject>&> TwitterRequestFinished;
  static inline engine::Event<const std::string&> TwitterRequestFailed;
  static inline engine::Event<bool> TweetSheetCompleted;

  static SocialNetworkClient& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<SocialNetworkClient> client);
};

}  // namespace platform
