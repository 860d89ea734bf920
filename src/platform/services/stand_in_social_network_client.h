#pragma once
// The social networks when there are no real ones: like a phone on which the
// player has never logged in, offline. Tests script it through the public
// fields: an account (the player, friends and people who are not friends),
// the graph's objects by path, and failures per call. Every call is
// recorded; every answer comes at step 0 of a later frame.

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/social_network_client.h"

namespace platform {

struct SocialAccount {
  SocialProfile player;
  std::vector<SocialProfile> friends;
  std::vector<SocialProfile> nonFriends;
};

class StandInSocialNetworkClient final : public SocialNetworkClient {
 public:
  // Installs a fresh stand-in and returns it for scripting; valid until the
  // next reset or Install.
  static StandInSocialNetworkClient& Install();

  void InitFacebook() override { ++initCount[0]; }
  void InitTwitter(const std::string& consumerKey, const std::string& consumerSecret) override;
  bool IsSessionValid(SocialNetwork network) const override { return sessionValid[Index(network)]; }

  // Logs in when the network's account is on the phone and the phone is
  // online (Twitter also wants its key and secret); the permissions asked for
  // are granted.
  void LoginWithReadPermissions(const std::vector<std::string>& permissions) override;
  void LoginWithPublishPermissions(const std::vector<std::string>& permissions) override;
  void GetPermissions(PermissionsDone done) override;
  void GetProfile(ProfileDone done) override;
  // GET answers the object at the path, DELETE removes it, POST answers a
  // new id; a path with no object answers "404".
  void GraphRequest(const std::string& path, GraphVerb verb, const std::map<std::string, std::string>& parameters,
                    GraphDone done) override;
  void ShowGameRequestDialog(const GameRequestDialog& dialog) override;
  void ShowShareDialog(const ShareDialog& dialog) override;
  void LoadProfilePicture(const std::string& userId,
                          std::function<void(const std::optional<std::string>& file)> done) override;
  void TwitterLogin() override;
  void PostStatus(const std::string& text) override;

  StandInSocialNetworkClient();
  ~StandInSocialNetworkClient() override;
  StandInSocialNetworkClient(const StandInSocialNetworkClient&) = delete;
  StandInSocialNetworkClient& operator=(const StandInSocialNetworkClient&) = delete;
  // Answers every call made so far, in order; the number answered.
  size_t DeliverAnswers();
  // Answers only the index-th waiting call (0 the oldest), for answers out
  // of order; false when there is none.
  bool DeliverAnswer(size_t index);
  size_t WaitingAnswers() const { return answers.size(); }

  // Per network, Facebook first.
  std::array<int, 2> initCount{};
  std::array<bool, 2> sessionValid{};
  std::array<bool, 2> accountAvailable{};
  std::string twitterKey;
  std::string twitterSecret;
  SocialAccount account;
  // The permissions the server holds for the player.
  std::vector<std::string> grantedPermissions;
  // Each login's permissions, in order.
  std::vector<std::vector<std::string>> readLogins;
  std::vector<std::vector<std::string>> publishLogins;
  int twitterLogins = 0;

  // The graph's objects by path. A GET on the id of the player, a friend or
  // a non-friend not found here answers their profile ("id", "name").
  std::map<std::string, GraphObject> graph;
  // The requests sent to the player ("me/apprequests"), each also an object
  // under its own id: a DELETE of the id takes it off the feed. The entry is
  // kept as given, malformed ones too.
  static constexpr const char* kRequestsPath = "me/apprequests";
  void AddAppRequest(const GraphObject& entry);
  // A well-formed one: "from" {"id"}, "data", "created_time".
  void AddAppRequest(const std::string& id, const std::string& data, const std::string& fromId,
                     const std::string& createdTime);
  struct GraphCall {
    std::string path;
    GraphVerb verb = GraphVerb::Get;
    std::map<std::string, std::string> parameters;
  };
  std::vector<GraphCall> graphCalls;
  // Answered instead of the object, per path.
  std::map<std::string, std::string> graphErrors;
  // Answered instead of a typed answer.
  std::optional<std::string> permissionsError;
  std::optional<std::string> profileError;
  std::vector<GameRequestDialog> gameDialogs;
  std::optional<std::string> gameDialogError;
  // The friends the player picks in a request dialog that preselected none.
  std::vector<std::string> dialogPicks;
  // The request dialog answers by the other road: the share dialog's success
  // with the encoded result "request=..&to%5B0%5D=..".
  bool gameDialogAnswersEncoded = false;
  std::vector<ShareDialog> shareDialogs;
  std::optional<std::string> shareError;
  std::string nextPostId = "100_200";
  // Picture files by user id.
  std::map<std::string, std::string> pictures;
  std::vector<std::string> statusPosts;
  std::optional<std::string> statusError;
  // A network that never answers: calls are recorded, no answer comes.
  bool silent = false;

 private:
  static size_t Index(SocialNetwork network) { return network == SocialNetwork::Twitter ? 1 : 0; }
  bool Online() const;
  void Later(std::function<void()> answer);
  void Login(const std::vector<std::string>& permissions);
  void TakeOffFeed(const std::string& id);
  const SocialProfile* Person(const std::string& id) const;
  std::deque<std::function<void()>> answers;
  int nextRequestId = 1000001;
};

}  // namespace platform
