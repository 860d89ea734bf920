// The rater's rule engine: the ten rules in their order, the remote
// document and every way its download can go, the conditions, the answers'
// analytics labels and the debug text.

#include "services/app_rater_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "platform/network/curl_fetch.h"
#include "platform/network/image_fetch.h"
#include "platform/stand_in_device_facts.h"
#include "services/download_manager.h"
#include "support/engine_fixture.h"
#include "support/https_test_servers.h"
#include "support/rater_parameters.h"

namespace {

using platform::StandInImageFetch;

constexpr const char* kConfigUrl = "https://rater.test/config.json";
constexpr const char* kPackagedLink = "https://store.test/packaged";
constexpr const char* kTrigger = "show_apprater_1";
// The 5 s limit at 60 frames a second, with room.
constexpr int kDownloadFrameLimit = 60 * 8;

// A remote document holding every required key, with its own link and name.
std::string Document(const std::string& extraMembers = "", const std::string& link = "https://store.test/remote") {
  // `extraMembers` goes straight after the link's closing quote, so it must be empty or begin with
  // a comma, as in `, "apprater_cond_level": "6"`. It may repeat a key written earlier; the text
  // then holds both members.
  return R"({"apprater_config_id": "remote", "apprater_cond_gamesession": "4", "apprater_cond_game_counter": "5",)"
         R"( "apprater_cond_minimum_game_balance": "0", "apprater_cond_minimum_win_in_row": "2",)"
         R"( "apprater_trigger": "show_apprater_1", "apprater_enabled": "YES",)"
         R"( "apprater_config_url": "https://rater.test/config.json", "apprater_link": ")" +
         link + "\"" + extraMembers + "}";
}

class AppRaterControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    facts = &platform::StandInDeviceFacts::Install();
    fetch = &StandInImageFetch::Install();
    // These packaged values let the rater open with the fixture's defaults: 5 sessions against a
    // target of 3. A test changes just the parameters it is about, before Init.
    rater_test::ChangeParameters({{"apprater_config_id", "packaged"},
                                  {"apprater_config_url", kConfigUrl},
                                  {"apprater_link", kPackagedLink},
                                  {"apprater_enabled", "true"},
                                  {"apprater_trigger", kTrigger},
                                  {"apprater_cond_gamesession", "3"}});
  }

  void Online(bool online) {
    facts->networkAccess = online ? platform::NetworkAccess::LocalNetwork : platform::NetworkAccess::None;
  }
  // The controller set up as its user does it: the callbacks, Init, then
  // one condition (launches at least the configured target).
  void InitController() {
    // The callbacks go in before Init because Init already asks whether the player has rated, and
    // starts no download if so. Each lambda captures `this` and reads its field when called, so a
    // test can change `rated` or `sessions` later without registering anything again.
    AppRaterController::SetRaterHasRatedFunc([this] { return rated; });
    AppRaterController::SetRaterHasSkippedTooMuchTimes([this] { return skipped; });
    AppRaterController::SetRaterWindowReadinessGetter([this] { return windowReady; });
    AppRaterController::SetRaterLaunchAction([this] { ++launches; });
    AppRaterController::Init();
    AppRaterController::SetCondition("apprater_cond_gamesession", [this] { return sessions; },
                                     ConditionOperator::GEqualThan);
  }
  // True means the download has settled, not that it succeeded: ConfigReceived is empty while
  // nothing has been decided and holds false after a failure. Tests that need a good document
  // check the value as well.
  static bool FramesUntilReceived() {
    // The state is looked at before each step, so a download that has already settled costs no
    // frame. The limit is 480 frames, while the 5 s time-out falls at about 300.
    for (int frame = 0; frame < kDownloadFrameLimit && !AppRaterController::ConfigReceived(); ++frame)
      engine::Engine::Step();
    return AppRaterController::ConfigReceived().has_value();
  }


 public:
  // The fields from here on are public because the `arrange` functions of the download table are
  // plain lambdas outside the class, and one of them sets `rated` on the fixture it is handed.
  platform::StandInDeviceFacts* facts = nullptr;
  StandInImageFetch* fetch = nullptr;
  bool rated = false;
  bool skipped = false;
  bool windowReady = true;
  // Five meets both the packaged target of 3 and the 4 in Document(), so by default the condition
  // holds whichever configuration is in force.
  int32_t sessions = 5;
  int launches = 0;
};

// One row per rule, in their order. Each row brings about its own rule and
// every later one it can, so the row's answer shows that its rule comes first.
struct RuleCase {
  // The fields `downloading`, `shownBefore` and `enabled` shape the set-up around Init; the later
  // ones are applied just before the question is asked. `enabled` is the raw parameter text, since
  // its exact spelling is part of what is tested.
  const char* name;
  bool downloading;
  bool shownBefore;
  const char* enabled;
  const char* trigger;
  bool rated;
  bool skipped;
  bool windowReady;
  bool online;
  bool conditionMet;
  RaterShowResult expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class RaterRuleTest : public AppRaterControllerTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RaterRuleTest, TheFirstRuleThatAppliesGivesTheAnswer) {
  const RuleCase& c = GetParam();
  rater_test::ChangeParameters({{"apprater_enabled", c.enabled}});
  // Indexing creates the entry when it is missing, so this row has an answer that never arrives
  // and the download is still under way when the question is asked.
  if (c.downloading) fetch->answers[kConfigUrl].never = true;
  // Rows that need no download start offline, which settles it during Init. They can then be asked
  // at once, without stepping a frame, and the packaged target of 3 stays in force.
  Online(c.downloading || c.shownBefore);
  InitController();
  // The first showing has to happen while the fixture still has its permissive defaults. Once the
  // row's own values are applied, a rated player or a missing window would stop the rater from
  // opening at all.
  if (c.shownBefore) {
    ASSERT_TRUE(FramesUntilReceived());
    ASSERT_TRUE(AppRaterController::ShowAppRater(kTrigger));
  }
  rated = c.rated;
  skipped = c.skipped;
  windowReady = c.windowReady;
  Online(c.online);
  // The two values sit on either side of the packaged target: 3 >= 3 holds and 2 >= 3 does not.
  sessions = c.conditionMet ? 3 : 2;

  // The question comes before the showing, because a successful ShowAppRater would turn the answer
  // from Ok into AlreadyShown.
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger(c.trigger), c.expected);
  // The difference is compared, not the total, since the row that was shown before has already
  // launched once and must add nothing.
  const int launchesBefore = launches;
  EXPECT_EQ(AppRaterController::ShowAppRater(c.trigger), c.expected == RaterShowResult::Ok);
  EXPECT_EQ(launches - launchesBefore, c.expected == RaterShowResult::Ok ? 1 : 0);
}

// Reading down the table, one obstacle after another is lifted. The "YES" row gets past the switch
// and fails on its trigger, while "Yes" and "TRUE" fail at the switch itself, so the spelling of
// the value matters down to its case. The first row cannot also be shown before, because a pending
// download prevents any showing.
const RuleCase kRules[] = {
    {"a download under way, with the rater off", true, false, "false", "Show_Apprater_1", true, true, false, false,
     false, RaterShowResult::ConfigBeingDownloaded},
    {"already shown in this run", false, true, "true", "Show_Apprater_1", true, true, false, false, false,
     RaterShowResult::AlreadyShown},
    {"switched on by \"Yes\"", false, false, "Yes", "Show_Apprater_1", true, true, false, false, false,
     RaterShowResult::IsNotEnabled},
    {"switched on by \"TRUE\"", false, false, "TRUE", "Show_Apprater_1", true, true, false, false, false,
     RaterShowResult::IsNotEnabled},
    {"a trigger differing in case", false, false, "YES", "Show_Apprater_1", true, true, false, false, false,
     RaterShowResult::InactiveTrigger},
    {"already rated", false, false, "true", kTrigger, true, true, false, false, false, RaterShowResult::AlreadyRated},
    {"put off too often", false, false, "true", kTrigger, false, true, false, false, false,
     RaterShowResult::SkippedTooManyTimes},
    {"no window, as during a race", false, false, "true", kTrigger, false, false, false, false, false,
     RaterShowResult::WindowNotReady},
    {"no network", false, false, "true", kTrigger, false, false, true, false, false, RaterShowResult::NoConnection},
    {"a condition not met", false, false, "true", kTrigger, false, false, true, true, false,
     RaterShowResult::ConditionsNotSatisfied},
    {"everything in place", false, false, "true", kTrigger, false, false, true, true, true, RaterShowResult::Ok},
};

INSTANTIATE_TEST_SUITE_P(Rules, RaterRuleTest, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, and the rows' own names hold spaces and quotes. The index
                           // gives Rule0, Rule1 and so on, in table order.
                           return "Rule" + std::to_string(info.index);
                         });

TEST_F(AppRaterControllerTest, TheRaterOpensOncePerRunAndSaysSoFirst) {
  Online(true);
  InitController();
  ASSERT_TRUE(FramesUntilReceived());
  std::vector<int> heard;
  // The handler records the launch count at the moment it is called: 0 means the event came before
  // the launch action, while 1 would mean it came after.
  const engine::Subscription willOpen = AppRaterController::RaterWillOpen.Subscribe([&] { heard.push_back(launches); });
  EXPECT_TRUE(AppRaterController::ShowAppRater(kTrigger));
  EXPECT_EQ(heard, std::vector<int>{0}) << "raised before the window opens";
  EXPECT_EQ(launches, 1);
  // Nothing but the earlier showing stands in the way here: the trigger, network, window and
  // condition are the same as for the call that succeeded.
  EXPECT_FALSE(AppRaterController::ShowAppRater(kTrigger));
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger(kTrigger), RaterShowResult::AlreadyShown);
  EXPECT_EQ(launches, 1);
}

// Every way the one download of the run can go, and what stays in force.
struct DownloadCase {
  const char* name;
  // Before Init.
  std::function<void(AppRaterControllerTest&, StandInImageFetch&)> arrange;
  bool online;
  // Requests that reach the fetcher.
  size_t requests;
  // Three states are told apart: empty when no download was attempted, false when one was due but
  // brought no document, true when a body arrived, even one that is then refused.
  std::optional<bool> received;
  // Empty as long as there was no body to judge, so a failed download and a refused document can
  // be told apart.
  std::optional<bool> valid;
  // The review link expected at the end. It shows which configuration is in force, because the
  // packaged link and the document's link differ.
  const char* link;
};

void PrintTo(const DownloadCase& c, std::ostream* os) { *os << c.name; }

class RaterDownloadTest : public AppRaterControllerTest, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(RaterDownloadTest, OnlyAWholeValidDocumentReplacesThePackagedValues) {
  const DownloadCase& c = GetParam();
  // The arrangement must come before Init, which reads the address and the rated answer and starts
  // the download.
  if (c.arrange) c.arrange(*this, *fetch);
  Online(c.online);
  InitController();
  // Four times the time-out, in frames: nothing more comes, and nothing is asked again.
  for (int frame = 0; frame < 4 * kDownloadFrameLimit; ++frame) engine::Engine::Step();
  // The count is taken after the long run of frames, so a retry after a failure or a time-out
  // would show up as an extra request.
  EXPECT_EQ(fetch->requested.size(), c.requests);
  EXPECT_EQ(AppRaterController::ConfigReceived(), c.received);
  EXPECT_EQ(AppRaterController::DebugConfigValid(), c.valid);
  EXPECT_EQ(AppRaterController::ReviewUrl(), c.link);
  EXPECT_EQ(engine::GameObject::Find(DownloadManager::objectName), nullptr) << "the download's object went";
  // Coming back online must not start the download again, which matters most for the row that was
  // offline at Init.
  Online(true);
  EXPECT_NE(AppRaterController::CanShowRaterForTrigger(kTrigger), RaterShowResult::ConfigBeingDownloaded);
}

// `afterFrames` delays the answer in engine frames. At 60 a second, 280 frames are about 4.7 s and
// 320 about 5.3 s, one on each side of the 5 s limit.
void Serve(StandInImageFetch& fetch, const std::string& body, int afterFrames = 0) {
  StandInImageFetch::Answer answer = StandInImageFetch::Answer::Body(body);
  answer.afterFrames = afterFrames;
  fetch.answers[kConfigUrl] = answer;
}

// In the rows for refused documents `received` is true and `valid` false, and the packaged link
// stays. Each changes one thing in an otherwise good document or replaces the body outright, so
// the refusal can be put down to that change.
const DownloadCase kDownloads[] = {
    {"a whole document", [](auto&, auto& fetch) { Serve(fetch, Document()); }, true, 1, true, true,
     "https://store.test/remote"},
    {"an answer just inside 5 s", [](auto&, auto& fetch) { Serve(fetch, Document(), 280); }, true, 1, true, true,
     "https://store.test/remote"},
    {"an answer after 5 s is never read", [](auto&, auto& fetch) { Serve(fetch, Document(), 320); }, true, 1, false,
     std::nullopt, kPackagedLink},
    {"offline: no internet, nothing sent", [](auto&, auto& fetch) { Serve(fetch, Document()); }, false, 0, false,
     std::nullopt, kPackagedLink},
    {"refused by the server",
     [](auto&, auto& fetch) { fetch.answers[kConfigUrl] = {.bytes = {}, .error = "HTTP 500"}; }, true, 1, false,
     std::nullopt, kPackagedLink},
    {"rated at Init: no download", [](AppRaterControllerTest& test, auto& fetch) {
       // The document served is a good one, so if Init did download it the link would change and a
       // request would be counted.
       test.rated = true;
       Serve(fetch, Document());
     },
     true, 0, std::nullopt, std::nullopt, kPackagedLink},
    {"a plain configured address is never asked",
     [](auto&, auto& fetch) {
       rater_test::ChangeParameters({{"apprater_config_url", "http://rater.test/config.json"}});
       // A valid answer waits at the plain address too. The expected count of 0 therefore shows
       // that the address was turned down before any request, not that the request failed.
       fetch.answers["http://rater.test/config.json"] = StandInImageFetch::Answer::Body(Document());
     },
     true, 0, false, std::nullopt, kPackagedLink},
    {"no configured address", [](auto&, auto&) { rater_test::ChangeParameters({{"apprater_config_url", ""}}); }, true,
     0, false, std::nullopt, kPackagedLink},
    {"the override's address",
     [](auto&, auto& fetch) {
       // Only the other address has an answer scripted, while the packaged one is still
       // configured. Getting the remote link proves that the override wins.
       AppRaterController::SetConfigUrlOverride("https://rater.test/other.json");
       fetch.answers["https://rater.test/other.json"] = StandInImageFetch::Answer::Body(Document());
     },
     true, 1, true, true, "https://store.test/remote"},
    {"not JSON", [](auto&, auto& fetch) { Serve(fetch, "apprater_link=https://x"); }, true, 1, true, false,
     kPackagedLink},
    {"an array", [](auto&, auto& fetch) { Serve(fetch, "[\"apprater_link\"]"); }, true, 1, true, false, kPackagedLink},
    {"a number among the texts", [](auto&, auto& fetch) { Serve(fetch, Document(R"(, "apprater_not_now_never_show": 2)")); },
     true, 1, true, false, kPackagedLink},
    {"a nested object", [](auto&, auto& fetch) { Serve(fetch, Document(R"(, "apprater_extra": {"a": "b"})")); }, true,
     1, true, false, kPackagedLink},
    {"no \"apprater_link\"",
     [](auto&, auto& fetch) {
       std::string document = Document();
       // The 15 characters are the 13 of the key and its two quotes. The replacement has the same
       // form, so the JSON stays well formed and just the required key is gone.
       document.replace(document.find("\"apprater_link\""), 15, "\"apprater_lunk\"");
       Serve(fetch, document);
     },
     true, 1, true, false, kPackagedLink},
    {"an empty required value",
     [](auto&, auto& fetch) {
       std::string document = Document();
       // The 8 characters are `remote` with both quotes, the value of `apprater_config_id`. The
       // link also ends in `remote`, but a slash stands before it there, so the search cannot hit
       // it.
       document.replace(document.find("\"remote\""), 8, "\"\"");
       Serve(fetch, document);
     },
     true, 1, true, false, kPackagedLink},
    {"a plain review link", [](auto&, auto& fetch) { Serve(fetch, Document("", "http://store.test/remote")); }, true, 1,
     true, false, kPackagedLink},
    {"a store scheme for the review link", [](auto&, auto& fetch) { Serve(fetch, Document("", "market://details?id=x")); },
     true, 1, true, false, kPackagedLink},
    {"an analytics text without \"|\"",
     [](auto&, auto& fetch) { Serve(fetch, Document(R"(, "apprater_analytics_4-5": "Rater High")")); }, true, 1, true,
     false, kPackagedLink},
    {"a packaged extra condition the document lacks",
     [](auto&, auto& fetch) {
       // A condition key present in the packaged parameters becomes a required key of the document
       // as well; without it the document is refused.
       rater_test::ChangeParameters({{"apprater_cond_level", "4"}});
       Serve(fetch, Document());
     },
     true, 1, true, false, kPackagedLink},
    {"a packaged extra condition the document holds",
     [](auto&, auto& fetch) {
       rater_test::ChangeParameters({{"apprater_cond_level", "4"}});
       // The key has to be there, but its value may differ from the packaged one: 6 here against
       // 4.
       Serve(fetch, Document(R"(, "apprater_cond_level": "6")"));
     },
     true, 1, true, true, "https://store.test/remote"},
};

INSTANTIATE_TEST_SUITE_P(Downloads, RaterDownloadTest, ::testing::ValuesIn(kDownloads),
                         [](const ::testing::TestParamInfo<DownloadCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(AppRaterControllerTest, WhileTheDownloadIsOnItsWayEveryQuestionWaitsForIt) {
  // The document now holds `apprater_cond_gamesession` twice, first "4" and then "9", and the
  // later one counts. With 4 in force, the 5 sessions would already satisfy the condition below.
  Serve(*fetch, Document(R"(, "apprater_cond_gamesession": "9")"), 30);
  Online(true);
  InitController();
  // Asked before a single frame has run: the download counts as under way as soon as Init returns.
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger(kTrigger), RaterShowResult::ConfigBeingDownloaded);
  // A refused showing does not use up the one showing of the run, otherwise the last answer below
  // would be AlreadyShown instead of Ok.
  EXPECT_FALSE(AppRaterController::ShowAppRater(kTrigger));
  ASSERT_TRUE(FramesUntilReceived());
  // The remote target (9 launches) holds now, not the packaged one (3).
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger(kTrigger), RaterShowResult::ConditionsNotSatisfied);
  sessions = 9;
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger(kTrigger), RaterShowResult::Ok);
}

TEST_F(AppRaterControllerTest, ARejectedDocumentLeavesThePackagedValuesWorking) {
  rater_test::ChangeParameters({{"apprater_not_now_never_show", "2"}});
  // Two of these values would be noticed if they leaked through: a skip limit of 7 instead of 2,
  // and a target of 9 that 5 sessions do not meet. A refused document is dropped whole, not merged
  // key by key.
  Serve(*fetch, R"({"apprater_link": "https://store.test/remote", "apprater_not_now_never_show": "7",)"
                R"( "apprater_cond_gamesession": "9"})");
  Online(true);
  // The capture is opened before Init so that lines written during set-up and during the download
  // are both in it.
  engine::LogCapture log;
  InitController();
  ASSERT_TRUE(FramesUntilReceived());
  EXPECT_EQ(AppRaterController::DebugConfigValid(), std::optional<bool>(false));
  EXPECT_EQ(AppRaterController::MaxSkipsToDisable(), 2);
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger(kTrigger), RaterShowResult::Ok) << "3 launches, as packaged";
  int refusals = 0;
  for (const engine::LogEntry& entry : log.Entries())
    if (entry.message.find("No required key in new config: apprater_config_id") != std::string::npos) ++refusals;
  EXPECT_EQ(refusals, 1) << "one line says why the document was refused";
}

// Packaged parameters that break what the rater needs switch it off,
// with one line however often they are loaded.
struct PackagedFaultCase {
  const char* name;
  // One parameter and its new value; `std::nullopt` takes the parameter out altogether, which is
  // not the same as setting it to an empty text.
  rater_test::ParameterChange change;
};

class RaterPackagedFaultTest : public AppRaterControllerTest, public ::testing::WithParamInterface<PackagedFaultCase> {};

TEST_P(RaterPackagedFaultTest, SwitchTheRaterOffWithOneLine) {
  rater_test::ChangeParameters({GetParam().change});
  // A refused document loads the packaged values a second time.
  Serve(*fetch, "not a document");
  Online(true);
  engine::LogCapture log;
  InitController();
  ASSERT_TRUE(FramesUntilReceived());
  // SetUp leaves `apprater_enabled` at "true", so this answer comes from the fault in the
  // parameters and not from the switch.
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger(kTrigger), RaterShowResult::IsNotEnabled);
  int lines = 0;
  for (const engine::LogEntry& entry : log.Entries())
    if (entry.message.find("packaged rater parameters") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

INSTANTIATE_TEST_SUITE_P(
    PackagedFaults, RaterPackagedFaultTest,
    ::testing::Values(PackagedFaultCase{"no trigger", {"apprater_trigger", std::nullopt}},
                      PackagedFaultCase{"no link", {"apprater_link", std::nullopt}},
                      PackagedFaultCase{"no config id", {"apprater_config_id", std::nullopt}},
                      PackagedFaultCase{"an analytics text without a bar", {"apprater_analytics_later", "Later"}}),
    [](const ::testing::TestParamInfo<PackagedFaultCase>& info) { return "Case" + std::to_string(info.index); });

// A comparison table: each operator for a game value below, at and above
// the target, integers and bools alike.
TEST(RaterConditionTest, EachOperatorComparesTheGameValueWithTheTarget) {
  struct Row {
    ConditionOperator op;
    // The expected results for game values 4, 5 and 6 against a target of 5.
    bool below, equal, above;
  };
  const Row rows[] = {
      {ConditionOperator::Equal, false, true, false},       {ConditionOperator::NotEqual, true, false, true},
      {ConditionOperator::LessThan, true, false, false},    {ConditionOperator::LEqualThan, true, true, false},
      {ConditionOperator::GreaterThan, false, false, true}, {ConditionOperator::GEqualThan, false, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(ConditionOperatorName(row.op)));
    int32_t game = 0;
    // The target getter comes first and the game getter second, yet the game value is the left
    // operand: with LessThan, 4 against 5 holds. `game` is captured by reference, so one condition
    // object serves the three values.
    const Condition<int32_t> number([] { return std::optional<int32_t>(5); }, [&game] { return game; }, row.op);
    for (const auto& [value, expected] : {std::pair{4, row.below}, std::pair{5, row.equal}, std::pair{6, row.above}}) {
      game = value;
      EXPECT_EQ(number.IsSatisfied(), expected) << value;
    }
    bool flag = false;
    // With true as the target, false plays the part of "below" and true that of "equal". No bool
    // lies above true, so `row.above` has no counterpart here.
    const Condition<bool> onOff([] { return std::optional<bool>(true); }, [&flag] { return flag; }, row.op);
    EXPECT_EQ(onOff.IsSatisfied(), row.below) << "false sorts before true";
    flag = true;
    EXPECT_EQ(onOff.IsSatisfied(), row.equal);
  }
  Condition<int32_t> changed([] { return std::optional<int32_t>(5); }, [] { return 3; }, ConditionOperator::GEqualThan);
  EXPECT_EQ(changed.GetDebugString(), "3 [GEqualThan] 5 = False");
  // Changing the operator affects both the printed name and the result: 3 >= 5 is False, 3 < 5 is
  // True.
  changed.SetComparisonOperator(ConditionOperator::LessThan);
  EXPECT_EQ(changed.GetDebugString(), "3 [LessThan] 5 = True");
}

// A target read from the configuration as a bool, an integer or a text;
// a condition whose target is of another type, or missing, never holds.
TEST_F(AppRaterControllerTest, AConditionWhoseTargetIsOfAnotherTypeIsNeverSatisfied) {
  // Each text tries the parser in its own way: "abc" is no integer, "true" is read for a bool
  // getter but not for an integer one, and " +12 " is read as 12 in spite of its spaces and plus
  // sign.
  rater_test::ChangeParameters({{"apprater_cond_gamesession", "abc"},
                                {"apprater_cond_flag", "true"},
                                {"apprater_cond_number", "true"},
                                {"apprater_cond_count", " +12 "},
                                {"apprater_not_now_never_show", "abc"}});
  Online(true);
  InitController();
  // The getter's return type decides how the target text is read, which is why
  // `apprater_cond_flag` and `apprater_cond_number` hold the same "true" and end differently.
  AppRaterController::SetCondition("apprater_cond_flag", [] { return true; }, ConditionOperator::Equal);
  AppRaterController::SetCondition("apprater_cond_number", [] { return 1; }, ConditionOperator::GEqualThan);
  AppRaterController::SetCondition("apprater_cond_count", [] { return 12; }, ConditionOperator::Equal);
  AppRaterController::SetCondition("apprater_cond_absent", [] { return 1; }, ConditionOperator::GEqualThan);
  // An empty function gives no game value, and this key has no target either. Two missing values
  // do not count as equal, so even Equal gives False.
  AppRaterController::SetCondition("apprater_cond_no_getter", std::function<int32_t()>(), ConditionOperator::Equal);
  ASSERT_TRUE(FramesUntilReceived());
  const std::string text = AppRaterController::GetDebugString();
  EXPECT_NE(text.find("apprater_cond_gamesession => 5 [GEqualThan] null = False\n"), std::string::npos) << text;
  EXPECT_NE(text.find("apprater_cond_flag => True [Equal] True = True\n"), std::string::npos) << text;
  EXPECT_NE(text.find("apprater_cond_number => 1 [GEqualThan] null = False\n"), std::string::npos) << text;
  EXPECT_NE(text.find("apprater_cond_count => 12 [Equal] 12 = True\n"), std::string::npos) << text;
  EXPECT_NE(text.find("apprater_cond_absent => 1 [GEqualThan] null = False\n"), std::string::npos) << text;
  EXPECT_NE(text.find("apprater_cond_no_getter => null [Equal] null = False\n"), std::string::npos) << text;
  // The flag and count conditions hold, so this also shows that conditions are joined with "and":
  // one that fails is enough to refuse.
  EXPECT_EQ(AppRaterController::CanShowRaterForTrigger(kTrigger), RaterShowResult::ConditionsNotSatisfied);
  EXPECT_EQ(AppRaterController::MaxSkipsToDisable(), 0) << "\"abc\" is no limit";
}

TEST_F(AppRaterControllerTest, TheDebugTextShowsTheDownloadTheConfigurationAndEachCondition) {
  // A player who has rated gets no download, which yields the "False" and the two "-" entries
  // below. Init is called directly so that the fixture's own condition is not registered and the
  // count is 1.
  AppRaterController::SetRaterHasRatedFunc([] { return true; });
  AppRaterController::Init();
  AppRaterController::SetCondition("apprater_cond_gamesession", [] { return 3; }, ConditionOperator::GEqualThan);
  EXPECT_EQ(AppRaterController::GetDebugString(),
            "Config download attempted: False\n"
            "Received config: -\n"
            "Config valid: -\n"
            "Config name: packaged\n"
            "Review url: https://store.test/packaged\n"
            "Condition count: 1\n"
            "Trigger: show_apprater_1\n"
            "apprater_cond_gamesession => 3 [GEqualThan] 3 = True\n");
}

TEST_F(AppRaterControllerTest, EachAnswerHasTheLabelsConfiguredForIt) {
  // The texts have the form category|action. A third part is dropped, and an empty action after
  // the bar is accepted, as "Store|" shows.
  rater_test::ChangeParameters({{"apprater_analytics_later", std::nullopt},
                                {"apprater_analytics_1-3", "Rater|Low|ignored"},
                                {"apprater_analytics_4-5", "Rater|High"},
                                {"apprater_analytics_back-4-5", "Store|"}});
  InitController();
  using Event = std::optional<AppRaterController::RaterAnalyticsEvent>;
  // The slash is written even when the action is empty, so "Store/" can be told apart both from a
  // missing event ("none") and from a lost separator.
  const auto labels = [](const Event& event) {
    return event ? event->category + "/" + event->action : std::string("none");
  };
  EXPECT_EQ(labels(AppRaterController::GetAnalyticsEventFor(RaterResult::NotShown)), "none");
  EXPECT_EQ(labels(AppRaterController::GetAnalyticsEventFor(RaterResult::Later)), "none") << "none configured";
  EXPECT_EQ(labels(AppRaterController::GetAnalyticsEventFor(RaterResult::Low)), "Rater/Low");
  EXPECT_EQ(labels(AppRaterController::GetAnalyticsEventFor(RaterResult::High)), "Rater/High");
  EXPECT_EQ(labels(AppRaterController::GetAnalyticsEventFor(RaterResult::CameBackAfterHigh)), "Store/");
  rater_test::ChangeParameters({{"apprater_analytics_later", "Rater|Later"}});
  AppRaterController::Init();
  // A result value of 9 gets the labels configured for Later, so an unexpected number still
  // produces an event.
  EXPECT_EQ(labels(AppRaterController::GetAnalyticsEventFor(static_cast<RaterResult>(9))), "Rater/Later");
}

// The document read once through the real HTTP client, from a server this
// test starts on 127.0.0.1.
TEST_F(AppRaterControllerTest, TheRealClientFetchesTheDocument) {
  https_test::TestServers servers;
  std::string why;
  ASSERT_TRUE(servers.Start(dataDir->path(), why)) << why;
  servers.Serve("apprater.json", Document(R"(, "apprater_not_now_never_show": "4")"));
  platform::CurlFetchSettings settings;
  // The client verifies the server's certificate over HTTPS, so the one the local server uses has
  // to be named as an authority or the connection would be refused.
  settings.certificateAuthorities = servers.certificatePath;
  platform::ImageFetch::Install(std::make_unique<platform::CurlFetch>(settings));
  // The address is known only once the server has started, so it is supplied through the override,
  // and before Init, which starts the download.
  AppRaterController::SetConfigUrlOverride(servers.Secure("/files/apprater.json"));
  Online(true);
  InitController();
  // At 10 ms a frame, past the download's own 5 s limit.
  for (int frame = 0; frame < 1000 && !AppRaterController::ConfigReceived(); ++frame) {
    // A real reply takes real time. Frames stepped without a pause could run through the 5 s limit
    // before the server has answered, which is why FramesUntilReceived is not used here.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    engine::Engine::Step();
  }
  // The value itself is compared, because a time-out or a failed connection also ends the loop,
  // with false.
  ASSERT_EQ(AppRaterController::ConfigReceived(), std::optional<bool>(true));
  EXPECT_EQ(AppRaterController::DebugConfigValid(), std::optional<bool>(true));
  EXPECT_EQ(AppRaterController::ReviewUrl(), "https://store.test/remote");
  EXPECT_EQ(AppRaterController::MaxSkipsToDisable(), 4);
}

}  // namespace
