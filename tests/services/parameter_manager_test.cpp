/*
 * Checks how the parameter manager picks, loads and reads its configuration from the resource
 * folder. Each test writes a file naming the current platform and a JSON config for that platform
 * into a folder of its own, then reads through the manager as text, bool or integer. The first
 * access to the manager loads the files and keeps the result until an engine reset, so files must
 * be in place before it. The last test goes back to the packaged resources and checks the keys
 * they hold.
 */
#include "services/parameter_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// The text of this file picks the config: "Phone" leads to
// project-plugin-params-config-Phone.json.
constexpr const char* kCurrent = "project-plugin-params-current.txt";

class ParameterManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseOwnResources();
  }
  // A new process with its own resource folder (a reset puts the packaged one back).
  void UseOwnResources() {
    // The counter gives each call a new, empty folder. Without it, the case with no current
    // platform would find the file written by the case before.
    root = fs::path(dataDir->path()) / ("Resources" + std::to_string(++roots));
    fs::create_directories(root);
    engine::Resources::SetRoot(root.string());
  }
  void Write(const std::string& name, const std::string& text) const {
    // Binary mode keeps a line end as written, which the platform name "Phone\n" depends on. The
    // temporary stream closes at the end of the statement, so the text is on disk before the
    // manager reads it.
    std::ofstream(root / name, std::ios::binary) << text;
  }
  // `parameters` is the inside of a JSON object, quotes included, and is pasted in as it stands.
  void WriteConfig(const std::string& platform, const std::string& parameters) const {
    Write("project-plugin-params-config-" + platform + ".json", "{\"parameters\": {" + parameters + "}}");
  }

  fs::path root;
  int roots = 0;
};

TEST_F(ParameterManagerTest, GetAllGivesACopyOfTheFilteredKeysAndNothingWithoutAFilter) {
  Write(kCurrent, "Phone");
  WriteConfig("Phone", R"("apprater_enabled": "YES", "ads_mopub_fs_entry": "unit", "apprater_link": "https://x",
                         "not_apprater_x": "n")");
  ParameterManager& manager = ParameterManager::Instance();
  // A null filter yields nothing rather than everything.
  EXPECT_TRUE(manager.GetAll(nullptr).empty());

  ParameterConfig::Parameters rater =
      manager.GetAll([](const std::string& key) { return key.starts_with("apprater_"); });
  const ParameterConfig::Parameters expected = {{"apprater_enabled", "YES"}, {"apprater_link", "https://x"}};
  EXPECT_EQ(rater, expected);
  // One change to an existing key and one new key, both made to the copy; the manager must show
  // neither afterwards.
  rater["apprater_enabled"] = "false";
  rater["apprater_new"] = "1";
  EXPECT_EQ(manager.Get("apprater_enabled"), "YES");
  EXPECT_EQ(manager.GetAll([](const std::string& key) { return key == "apprater_new"; }).size(), 0u);
}

TEST_F(ParameterManagerTest, AMissingKeyReadsEmptyWithOneLineNamingIt) {
  Write(kCurrent, "Phone");
  WriteConfig("Phone", R"("present": "secret-value")");
  const ParameterManager& manager = ParameterManager::Instance();
  // Starts after Instance() has loaded the config, so only the three readings below can add lines.
  engine::LogCapture log;
  EXPECT_EQ(manager.Get("absent_key"), "");
  EXPECT_FALSE(manager.GetBool("absent_key"));
  EXPECT_EQ(manager.GetInt("absent_key"), 0);
  EXPECT_EQ(log.Entries().size(), 3u) << "one line for each reading";
  for (const engine::LogEntry& entry : log.Entries()) {
    EXPECT_NE(entry.message.find("absent_key"), std::string::npos) << entry.message;
    // A line about a missing key must not give away the values of other keys.
    EXPECT_EQ(entry.message.find("secret-value"), std::string::npos) << entry.message;
  }
}

// The value is not escaped, so a quote or backslash in it would break the JSON.
std::string Config(const std::string& key, const std::string& value) {
  return "{\"parameters\": {\"" + key + "\": \"" + value + "\"}}";
}

// Each reading from what the resources hold. Whatever they hold, the first
// access loads them once for the run: a later change of the files is not
// seen, and a bad config is logged once.
TEST_F(ParameterManagerTest, EachReadingComesFromTheOneLoadWhateverTheResourcesHold) {
  struct Case {
    std::string what;
    // Empty means that no current-platform file is written at all.
    std::optional<std::string> current;
    std::string configName;
    std::string configText;
    std::string key;
    std::string text;
    bool asBool;
    int32_t asInt;
    // Error lines expected from the first load alone; a missing key or a missing config file adds
    // none.
    size_t loadErrors;
  };
  std::vector<Case> cases;
  // Only the exact texts "YES" and "true" read as true. An integer may have spaces around it and
  // one sign, but anything else left over, as in "4x", makes it 0. So does 2147483648, one past
  // the largest int32_t, while -2147483648 still fits.
  const struct {
    const char* value;
    bool asBool;
    int32_t asInt;
  } values[] = {
      {"YES", true, 0},      {"true", true, 0},   {"yes", false, 0},          {"True", false, 0},
      {"1", false, 1},       {"false", false, 0}, {"42", false, 42},          {"-7", false, -7},
      {" +12 ", false, 12},  {"4x", false, 0},    {"", false, 0},             {"2147483648", false, 0},
      {"-2147483648", false, INT32_MIN},          {"+-3", false, 0},
  };
  // Get returns the text untouched: " +12 " keeps its spaces there, though GetInt reads it as 12.
  for (const auto& v : values)
    cases.push_back({"the value \"" + std::string(v.value) + "\"", "Phone", "Phone", Config("k", v.value), "k",
                     v.value, v.asBool, v.asInt, 0});
  // A single parameter that is not a string rejects the whole config, so "k" reads empty beside
  // "n": 5. Without a current platform the name part is empty, and the file ending in
  // "config-.json" is the one loaded. A line end after the platform name is not trimmed, so
  // "Phone\n" misses the Phone config.
  const std::vector<Case> resources = {
      {"a missing key", "Phone", "Phone", Config("k", "42"), "absent", "", false, 0, 0},
      {"not JSON", "Phone", "Phone", R"({"parameters": {"k": "42")", "k", "", false, 0, 1},
      {"no parameters object", "Phone", "Phone", R"({"parameters": 5})", "k", "", false, 0, 1},
      {"a parameter that is a number", "Phone", "Phone", R"({"parameters": {"k": "42", "n": 5}})", "k", "", false,
       0, 1},
      {"a JSON array", "Phone", "Phone", "[" + Config("k", "42") + "]", "k", "", false, 0, 1},
      {"no current platform", std::nullopt, "", Config("k", "42"), "k", "42", false, 42, 0},
      {"no config", "Phone", "Tablet", Config("k", "42"), "k", "", false, 0, 0},
      {"a platform name with a line end", "Phone\n", "Phone", Config("k", "42"), "k", "", false, 0, 0},
  };
  cases.insert(cases.end(), resources.begin(), resources.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset drops the loaded config but also brings back the packaged folder, so the case's
    // own folder must be set after it, and its files written before the first Instance().
    engine::Engine::Reset();
    UseOwnResources();
    if (c.current) Write(kCurrent, *c.current);
    Write("project-plugin-params-config-" + c.configName + ".json", c.configText);

    // Opened before the first access, so that the errors of the load itself are counted.
    engine::LogCapture log;
    EXPECT_EQ(ParameterManager::Instance().Get(c.key), c.text);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.loadErrors);
    // Leaves a good Phone config behind in every case. A second load would then show up as
    // "changed", even where the first load found nothing usable.
    Write(kCurrent, "Phone");
    Write("project-plugin-params-config-Phone.json", Config(c.key, "changed"));
    // Forgets the errors of the first load, so the zero below means that later readings do not log
    // them again.
    log.Clear();
    const ParameterManager& manager = ParameterManager::Instance();
    EXPECT_EQ(manager.Get(c.key), c.text) << "loaded again";
    EXPECT_EQ(manager.GetBool(c.key), c.asBool);
    EXPECT_EQ(manager.GetInt(c.key), c.asInt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  }
}

TEST_F(ParameterManagerTest, TheDebugTextShowsEveryParameterButTheSecrets) {
  Write(kCurrent, "Phone");
  WriteConfig("Phone", R"("ads_mopub_fs_entry": "unit", "social_twitter_key": "abc", "social_twitter_key_secret": "def")");
  engine::LogCapture log;
  const std::optional<ParameterConfig>& config = ParameterManager::Instance().currentConfig;
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(config->GetDebugString(),
            "\tads_mopub_fs_entry: unit\n\tsocial_twitter_key: ***\n\tsocial_twitter_key_secret: ***\n");

  ParameterConfig one;
  one.SetParams({{"k", "v"}});
  EXPECT_EQ(one.GetDebugString(), "\tk: v\n");
  std::string error;
  // The round trip gives equal parameters, so ToJson writes the real secrets; only the debug text
  // masks them.
  const std::optional<ParameterConfig> back = ParameterConfig::FromJson(config->ToJson(), error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->parameters, config->parameters);
  // The capture was opened before the load, so this covers loading, the debug text and the round
  // trip.
  for (const engine::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("abc"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("def"), std::string::npos) << entry.message;
  }
}

// The game's own resources: the desktop build's platform and a placeholder
// for every key the game reads, none of them a real account's.
TEST_F(ParameterManagerTest, TheShippedConfigHoldsAPlaceholderForEveryKey) {
  // Puts back the packaged resource folder that SetUp had replaced.
  engine::Engine::Reset();
  const ParameterManager& manager = ParameterManager::Instance();
  ASSERT_TRUE(manager.currentConfig.has_value());
  const char* keys[] = {"ads_mopub_fs_entry",
                        "ads_mopub_fs_ingame",
                        "ads_mopub_fs_video",
                        "ads_mopub_banner_phone",
                        "ads_mopub_banner_tablet",
                        "social_twitter_key",
                        "social_twitter_key_secret",
                        "multi_switch",
                        "apprater_config_id",
                        "apprater_trigger",
                        "apprater_config_url",
                        "apprater_enabled",
                        "apprater_link",
                        "apprater_not_now_never_show",
                        "apprater_analytics_later",
                        "apprater_analytics_1-3",
                        "apprater_analytics_4-5",
                        "apprater_analytics_back-4-5",
                        "apprater_cond_gamesession",
                        "apprater_cond_game_counter",
                        "apprater_cond_minimum_game_balance",
                        "apprater_cond_minimum_win_in_row",
                        "analytics_tracking_id",
                        "adwords_conversion_id",
                        "adwords_initial_label"};
  // Find tells an absent key from an empty one, which Get cannot, as it returns "" for both. The
  // two Twitter keys are present but empty.
  for (const char* key : keys) EXPECT_NE(manager.currentConfig->parameters.Find(key), nullptr) << key;
  EXPECT_EQ(manager.Get("social_twitter_key"), "");
  EXPECT_EQ(manager.Get("social_twitter_key_secret"), "");
  for (const char* address : {"multi_switch", "apprater_config_url", "apprater_link"})
    EXPECT_TRUE(manager.Get(address).starts_with("https://dragstrip.invalid/")) << address;
  EXPECT_TRUE(manager.GetBool("apprater_enabled"));
  EXPECT_EQ(manager.Get("apprater_trigger"), "show_apprater_1");
}

}  // namespace
