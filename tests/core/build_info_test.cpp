#include "core/build_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "support/engine_fixture.h"

namespace {

class BuildInfoTest : public EngineTest {
 protected:
  // A fresh process whose packaged build_info holds `text` (none for null).
  void StartWith(const char* text) {
    engine::Engine::Reset();
    const auto root = std::filesystem::path(dataDir->path()) / "Resources";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Build");
    if (text) std::ofstream(root / "Build" / "build_info.txt") << text;
    engine::Resources::SetRoot(root.string());
  }
};

TEST_F(BuildInfoTest, ReadsTheSecondAndSixthTokens) {
  struct Case {
    const char* text;
    BuildVersion version;
    const char* compression;
  } cases[] = {
      {"v 2.3.45 a b c ETC2", {2, 3, 45}, "ETC2"},
      {"v 2.3.45 x\ny z\nASTC\n", {2, 3, 45}, "ASTC"},
      {"v 2.3.45 a b c ETC2\r\n", {2, 3, 45}, "ETC2"},
      {"v  1.0.7 a b c d", {0, 0, 0}, "N"},  // the empty token between the blanks is token 1
      {"v 1.2.3 a b", {1, 2, 3}, "N"},     // version kept, too short for a tag
      {"v 1.x.3 a b c ETC2", {0, 0, 0}, "N"},
      {"v", {0, 0, 0}, "N"},
      {"", {0, 0, 0}, "N"},
      {nullptr, {0, 0, 0}, "N"},
  };
  for (const auto& c : cases) {
    StartWith(c.text);
    engine::LogCapture quiet;
    EXPECT_EQ(BuildInfo::version(), c.version) << (c.text ? c.text : "(no file)");
    EXPECT_EQ(BuildInfo::textureCompression(), c.compression) << (c.text ? c.text : "(no file)");
  }
}

TEST_F(BuildInfoTest, ThePackagedFileNamesAVersion) {
  engine::LogCapture capture;
  EXPECT_EQ(BuildInfo::version(), BuildVersion(0, 1, 0));
  EXPECT_EQ(BuildInfo::textureCompression(), "N");
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(BuildVersionTest, TextForms) {
  EXPECT_EQ(BuildVersion(2, 3, 45).ToString(), "2.3.0045");
  EXPECT_EQ(BuildVersion(1, 2, 12345).ToString(), "1.2.12345");
  EXPECT_EQ(BuildVersion(1, 2, 34).IncrementBuild(), BuildVersion(1, 2, 35));
  EXPECT_EQ(BuildVersion("4.5.6.7"), BuildVersion(4, 5, 6));
  EXPECT_EQ(BuildVersion::Parse("4.5"), std::nullopt);
  EXPECT_EQ(BuildVersion::Parse("4.5."), std::nullopt);
  engine::LogCapture capture;
  EXPECT_EQ(BuildVersion("nope"), BuildVersion());
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
