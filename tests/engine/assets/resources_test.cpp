/*
 * Checks how game content is found by a path without extension, whether it is a text file under a
 * root folder or a template or handle registered from code. The fixture places the root in the
 * test's own data folder, and Write lays out the files a test needs. Lookups that find nothing
 * return null or nothing and leave a log entry, so the tests count entries as well as results.
 * Paths leading out of the root are refused.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/world.h"
#include "support/engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The root is one level below the test's folder, so a test can put a file outside the root and
    // still inside its own folder. SetRoot does not create it; the first Write does.
    root = fs::path(dataDir->path()) / "Resources";
    Resources::SetRoot(root.string());
  }
  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  fs::path root;
};

struct TextCase {
  const char* path;
  const char* expected;
};

TEST_F(ResourcesTest, TextIsFoundWithTheFirstMatchingExtension) {
  Write("XML/Stats/gamedata.xml", "<gamedata/>");
  // Two files answer to the same path here, and the .xml one has to win.
  Write("XML/Stats/gamedata.txt", "not this one");
  Write("Build/build_info.txt", "1.2.3 a b c ETC");
  Write("Config/params.json", "{}");
  // The content has a zero byte in the middle, so the length is given; a plain literal would be
  // cut to one byte.
  Write("Raw/blob.bytes", std::string("\x01\x00\x02", 3));
  Write("PrivacyPolicy", "policy");
  const TextCase cases[] = {
      {"XML/Stats/gamedata", "<gamedata/>"},
      {"Build/build_info", "1.2.3 a b c ETC"},
      {"Config/params", "{}"},
      {"PrivacyPolicy", "policy"},
  };
  for (const auto& c : cases) {
    auto text = Resources::LoadText(c.path);
    ASSERT_TRUE(text.has_value()) << c.path;
    EXPECT_EQ(*text, c.expected) << c.path;
  }
  EXPECT_EQ(Resources::LoadText("Raw/blob"), std::string("\x01\x00\x02", 3));
}

TEST_F(ResourcesTest, PathsLeavingTheRootAndMissingPathsGiveNothing) {
  Write("Inside.txt", "inside");
  std::ofstream(fs::path(dataDir->path()) / "secret.txt") << "secret";
  // Left without its extension, as a normal lookup would be, so a refusal cannot be put down to a
  // wrongly spelled name.
  const std::string absolute = (fs::path(dataDir->path()) / "secret").string();
  // The second path goes into a folder first and climbs out from there, so looking only at how a
  // path begins would miss it.
  for (const std::string& path :
       {std::string("../secret"), std::string("XML/../../secret"), absolute, std::string(""), std::string("..")}) {
    LogCapture capture;
    EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
    EXPECT_EQ(capture.Entries().size(), 1u) << path;
  }
  LogCapture capture;
  EXPECT_FALSE(Resources::LoadText("XML/Translation/xx").has_value());
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  // A leading dot that stays inside the root is accepted; the refusals above are about leaving it.
  EXPECT_EQ(Resources::LoadText("./Inside"), "inside");
}

TEST_F(ResourcesTest, RootDefaultsToThePackagedFolderAndComesBackAfterAReset) {
  // Drops the root set by the fixture, so the default one shows.
  Engine::Reset();
  EXPECT_TRUE(fs::is_directory(Resources::Root())) << Resources::Root();
  EXPECT_EQ(fs::path(Resources::Root()).filename(), "Resources");
  EXPECT_EQ(fs::path(Resources::Root()).parent_path().filename(), "assets");

  // The variable is set before the reset, which is when a new root is chosen. It is removed at the
  // end because later tests run in the same process would inherit it.
  setenv("DRAGSTRIP_RESOURCES", root.c_str(), 1);
  Engine::Reset();
  EXPECT_EQ(Resources::Root(), root.string());
  unsetenv("DRAGSTRIP_RESOURCES");
}

// The game's start asks this before it opens anything: a root without the
// resource, missing or not, says so in one line that names the root.
TEST_F(ResourcesTest, MissingContentIsOneLineNamingWhereItWasLookedFor) {
  EXPECT_NE(Resources::MissingContent("XML/Stats/gamedata"), std::nullopt) << "no root folder yet";
  Write("XML/Other.xml", "<a/>");
  const std::optional<std::string> missing = Resources::MissingContent("XML/Stats/gamedata");
  ASSERT_TRUE(missing.has_value());
  EXPECT_NE(missing->find("XML/Stats/gamedata"), std::string::npos) << *missing;
  EXPECT_NE(missing->find(root.string()), std::string::npos) << *missing;
  EXPECT_EQ(missing->find('\n'), std::string::npos);
  Write("XML/Stats/gamedata.xml", "<gamedata/>");
  EXPECT_EQ(Resources::MissingContent("XML/Stats/gamedata"), std::nullopt);
  // The path leaves the root and comes back to a file that exists, and is still refused: it is
  // judged by its form and not by where it ends.
  EXPECT_NE(Resources::MissingContent("../Resources/XML/Stats/gamedata"), std::nullopt);
}

// Records what the builder had set by the time Awake ran: -1 means that Awake never ran, 0 that it
// ran too early, and 7 that it ran after the builder's assignment.
class Marker : public Behaviour {
 public:
  int setByBuilder = 0;
  int seenInAwake = -1;

 protected:
  void Awake() override { seenInAwake = setByBuilder; }
};

TEST_F(ResourcesTest, TemplatesAreBuiltWithHooksHeldUntilTheyAreComplete) {
  Resources::RegisterTemplate("Prefabs/Test/Marker", [] {
    GameObject* object = GameObject::Create("Marker");
    // The field is set only after AddComponent returns. Were Awake run inside that call, it would
    // see 0.
    object->AddComponent<Marker>()->setByBuilder = 7;
    GameObject::Create("MarkerChild")->transform().SetParent(&object->transform());
    return object;
  });
  EXPECT_TRUE(Resources::HasTemplate("Prefabs/Test/Marker"));
  GameObject* made = Resources::Instantiate("Prefabs/Test/Marker");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetComponent<Marker>()->seenInAwake, 7);
  EXPECT_EQ(made->transform().childCount(), 1);
  EXPECT_NE(Resources::Instantiate("Prefabs/Test/Marker"), made) << "each instantiation makes a new object";
}

TEST_F(ResourcesTest, AMissingTemplateCreatesNothing) {
  const size_t before = World::Objects().size();
  LogCapture capture;
  EXPECT_EQ(Resources::Instantiate("Prefabs/Test/NoSuchThing"), nullptr);
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Test/NoSuchThing"), nullptr);
  EXPECT_EQ(World::Objects().size(), before);
  // One entry from each of the two failed calls, Instantiate and LoadTemplate.
  EXPECT_EQ(capture.Entries().size(), 2u);
  EXPECT_FALSE(Resources::HasTemplate("Prefabs/Test/NoSuchThing"));
}

TEST_F(ResourcesTest, HandlesAreSharedByPathAndNamedAfterIt) {
  // A registered handle can take its name from the last part of its path, here "road". The sprite
  // below keeps the name "Icon" it was given, although its path ends in "icon".
  auto texture = Resources::RegisterTexture("Textures/Test/road", Texture{"", 512, 256});
  Resources::RegisterSprite("Sprites/Test/icon", Sprite{"Icon", Rect{0, 0, 64, 32}, texture});
  EXPECT_EQ(Resources::LoadTexture("Textures/Test/road"), texture);
  EXPECT_EQ(texture->name, "road");
  EXPECT_EQ(texture->width, 512);
  auto sprite = Resources::LoadSprite("Sprites/Test/icon");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "Icon");
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_EQ(Resources::LoadSprite("Sprites/Test/icon"), sprite);

  LogCapture capture;
  // Each kind has its own set of paths, so a path registered for a texture is unknown when asked
  // for as a sprite.
  EXPECT_EQ(Resources::LoadSprite("Textures/Test/road"), nullptr) << "a texture is not a sprite";
  EXPECT_EQ(Resources::LoadMaterial("Materials/Test/none"), nullptr);
  EXPECT_EQ(Resources::LoadAudioClip("Sounds/Test/none"), nullptr);
  EXPECT_EQ(Resources::LoadFont("Fonts/Test/none"), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);

  // Asking whether a clip exists is quiet either way.
  Resources::RegisterAudioClip("Sounds/Test/pop", AudioClip{"", 0.3f});
  EXPECT_TRUE(Resources::HasAudioClip("Sounds/Test/pop"));
  EXPECT_FALSE(Resources::HasAudioClip("Sounds/Test/none"));
  // Still the four warnings from the failed loads above: neither question added one.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
}

}  // namespace

namespace {

TEST_F(ResourcesTest, LoadAllFindsEveryKindUnderAFolderAndNothingBesideIt) {
  Write("skull kit/Jaw.xml", "<jaw/>");
  Write("skull kit/Teeth/Upper.txt", "upper");
  // This file and the font registered below share the path "skull kit", which the result lists
  // only once.
  Write("skull kit.txt", "the folder's own name");
  Write("skull kit 2/Other.txt", "a folder whose name only starts the same");
  Resources::RegisterTemplate("skull kit/Skull", [] { return GameObject::Create("Skull"); });
  Resources::RegisterSprite("skull kit/Eye", Sprite{});
  // Like the folder "skull kit 2", this one shares only the first letters of the name. A match has
  // to end at a slash or at the end of the path.
  Resources::RegisterSprite("skull kitchen/Spoon", Sprite{});
  Resources::RegisterFont("skull kit", Font{});

  // The result is sorted by path whatever the kind, carries no file extensions and reaches into
  // subfolders.
  EXPECT_EQ(Resources::LoadAll("skull kit"),
            (std::vector<std::string>{"skull kit", "skull kit/Eye", "skull kit/Jaw", "skull kit/Skull",
                                      "skull kit/Teeth/Upper"}));
  EXPECT_EQ(Resources::LoadAll("skull kit/Teeth"), (std::vector<std::string>{"skull kit/Teeth/Upper"}));
  EXPECT_TRUE(Resources::LoadAll("no such kit").empty());
  LogCapture capture;
  // Leaving the root is logged as an error, where a missing text only gives a warning.
  EXPECT_TRUE(Resources::LoadAll("../skull kit").empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

}  // namespace
