// The privacy-policy screen on its own, headless, as the loading scene builds
// it: the paragraphs paged as a finger drags them, the download with its
// fallbacks, acceptance by the close button only, and a later run that
// closes at once. The one real download goes to a server the test starts on
// 127.0.0.1.

#include "map/privacy_policy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "map/privacy_policy_layout.h"
#include "menu/displays/progress_bar.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/scroll_bar.h"
#include "menu/widgets/stoppable_scroll.h"
#include "platform/network/curl_fetch.h"
#include "platform/network/image_fetch.h"
#include "platform/stand_in_device_facts.h"
#include "race/hud/hud_text.h"
#include "services/policy_links.h"
#include "support/engine_fixture.h"
#include "support/https_test_servers.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::TouchStage;
using engine::Vector2;

// Past the 10 s the download is given, at 60 frames a second.
constexpr int kFrameLimit = 60 * 12;
constexpr const char* kAddress = "https://policy.test/privacy.txt";

// Each paragraph some eight lines long: four of them overflow the view.
std::string LongParagraph(int number) {
  std::string text = "Paragraph " + std::to_string(number) + ".";
  for (int i = 0; i < 10; ++i) text += " Words that fill the line.";
  return text;
}

std::string SixParagraphs() {
  std::string text;
  for (int i = 0; i < 6; ++i) text += (i ? "\n\n" : "") + LongParagraph(i);
  return text;
}

// A paragraph's text as it was before it was wrapped into lines.
std::string Unwrapped(const engine::Transform& paragraph) {
  std::string text = paragraph.gameObject().GetComponent<engine::TextLabel>()->text();
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

class PrivacyPolicyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fresh();
  }
  // A new process of the same program, offline, with the policy at kAddress.
  void Fresh() {
    Engine::Reset();
    engine::SceneManager::RegisterScene("PolicyScreen", [] {
      GameObject* cameraObject = GameObject::Create("LoaderCamera");
      cameraObject->transform().SetLocalPosition({0, 0, -10});
      engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
      camera->SetOrthographic(true);
      camera->SetOrthographicSize(5);
      camera->SetNearClipPlane(0.1f);
      camera->SetFarClipPlane(1000);
      BuildPrivacyPolicy(*camera);
    });
    fetch = &platform::StandInImageFetch::Install();
    PolicyLinks::Current().privacyPolicyAddress = kAddress;
  }
  // The screen built, and its first frame run.
  PrivacyPolicy* Open() {
    engine::SceneManager::LoadScene("PolicyScreen");
    closedEvents = 0;
    closed = PrivacyPolicy::onClosed.Subscribe([this](bool accepted) {
      ++closedEvents;
      EXPECT_TRUE(accepted);
    });
    Engine::Run(2);
    return PrivacyPolicy::instance.Get();
  }
  static void Online() { platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork; }

  static Vector2 ScreenPoint(const std::string& name) {
    const GameObject* object = GameObject::Find(name);
    EXPECT_TRUE(object) << name;
    if (!object) return {};
    const engine::Vector3 centre = object->GetComponent<engine::Collider>()->bounds().center;
    const engine::Vector3 screen = GameObject::Find("LoaderCamera")->GetComponent<engine::Camera>()->WorldToScreen(centre);
    return {screen.x, screen.y};
  }
  static void Tap(const std::string& name) {
    const Vector2 at = ScreenPoint(name);
    engine::Input::FeedTouch(0, TouchStage::Down, at);
    Engine::Run(2);
    engine::Input::FeedTouch(0, TouchStage::Up, at);
    Engine::Run(3);
  }
  // A finger on the paragraphs moved `pixels` up (down when negative) over
  // ten frames, and lifted.
  static void Drag(float pixels) {
    Vector2 at = ScreenPoint("PolicyViewport");
    engine::Input::FeedTouch(0, TouchStage::Down, at);
    Engine::Step();
    for (int i = 0; i < 10; ++i) {
      at.y += pixels / 10;
      engine::Input::FeedTouch(0, TouchStage::Moved, at);
      Engine::Step();
    }
    engine::Input::FeedTouch(0, TouchStage::Up, at);
    Engine::Run(3);
  }
  static std::vector<bool> Alive(const PrivacyPolicy& policy) {
    std::vector<bool> alive;
    for (const auto& rect : policy.paragraphRects) alive.push_back(rect->gameObject().activeSelf());
    return alive;
  }
  static std::string ErrorLine(const PrivacyPolicy& policy) {
    const GameObject* line = policy.errorTextObject.Get();
    return line && line->activeSelf() ? policy.errorLine->id : "";
  }
  static std::vector<std::string> Packaged() {
    return PrivacyPolicy::SplitParagraphs(engine::Resources::LoadText(PrivacyPolicy::kPackagedPolicy).value_or(""));
  }
  static std::vector<std::string> Shown(const PrivacyPolicy& policy) {
    std::vector<std::string> shown;
    for (const auto& rect : policy.paragraphRects) shown.push_back(Unwrapped(*rect));
    return shown;
  }

  platform::StandInImageFetch* fetch = nullptr;
  engine::Subscription closed;
  int closedEvents = 0;
};

TEST(PrivacyPolicyText, SplitsAtBlankLinesOfEitherLineEnd) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> paragraphs;
  };
  const Case cases[] = {
      {"CR LF", "One.\r\n\r\nTwo.\r\n\r\nThree.", {"One.", "Two.", "Three."}},
      {"LF only", "One.\n\nTwo.\n\nThree.", {"One.", "Two.", "Three."}},
      {"a line break inside a paragraph stays", "One,\r\nstill one.\r\n\r\nTwo.", {"One,\nstill one.", "Two."}},
      {"a doubled separator", "One.\r\n\r\n\r\n\r\nTwo.", {"One.", "", "Two."}},
      {"a doubled LF separator", "One.\n\n\n\nTwo.", {"One.", "", "Two."}},
      {"no blank line", "Only one paragraph.\nOn two lines.", {"Only one paragraph.\nOn two lines."}},
      {"nothing", "", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(PrivacyPolicy::SplitParagraphs(c.text), c.paragraphs) << c.what;
}

TEST(PrivacyPolicyText, OnlyPlainTextReadsAsAPolicy) {
  struct Case {
    const char* what;
    std::string text;
    bool policy;
  };
  const Case cases[] = {
      {"plain", "We keep your save.\r\n\r\nNothing else.", true},
      {"accented", "Datenschutzerkl\xC3\xA4rung\n\nf\xC3\xBCr alle.", true},
      {"tabs", "\tIndented.", true},
      {"a zero byte", std::string("PNG\0\0\x1A", 6), false},
      {"not UTF-8", "caf\xE9", false},
      {"a control character", "bell\x07", false},
      {"blank", " \r\n\r\n\t ", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PrivacyPolicy::IsPolicyText(c.text), c.policy) << c.what;
}

TEST(PrivacyPolicyText, WrapsAtSpacesWithinTheWidth) {
  int lines = 0;
  // 12 pixels a letter at 24: 10 letters to a 120-pixel line.
  EXPECT_EQ(PrivacyPolicy::Wrap("aaaa bbbb cccc dddd", 24, 120, lines), "aaaa bbbb\ncccc dddd");
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(PrivacyPolicy::Wrap("short\n", 24, 120, lines), "short") << "a closing line end adds no line";
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(PrivacyPolicy::Wrap("", 24, 120, lines), "");
  EXPECT_EQ(lines, 0);
}

// Four paragraphs alive; dragging to the end of them brings the next one in
// and lets the first go, and back again, never past either end.
TEST_F(PrivacyPolicyTest, SixParagraphsPageByFourAsTheFingerDragsThem) {
  PrivacyPolicy* policy = Open();
  ASSERT_TRUE(policy);
  policy->ParseData(SixParagraphs());
  Engine::Step();
  ASSERT_EQ(policy->paragraphRects.size(), 6u);
  EXPECT_EQ(Alive(*policy), (std::vector<bool>{true, true, true, true, false, false}));
  ASSERT_GT(policy->stoppableScroll->end, 0) << "four paragraphs overflow the view";
  EXPECT_EQ(Unwrapped(*policy->paragraphRects[0]), LongParagraph(0));

  struct Turn {
    float pixels;
    int min, max;
  };
  // Each drag is longer than the live four: it reaches their end, one page
  // turns and the rest of the drag is cut off.
  const Turn turns[] = {{1000, 1, 4}, {1000, 2, 5}, {1000, 2, 5}, {-1000, 1, 4}, {-1000, 0, 3}, {-1000, 0, 3}};
  for (size_t i = 0; i < std::size(turns); ++i) {
    const Turn& turn = turns[i];
    SCOPED_TRACE(i);
    Drag(turn.pixels);
    EXPECT_EQ(policy->currentMin, turn.min);
    EXPECT_EQ(policy->currentMax, turn.max);
    int alive = 0;
    for (bool a : Alive(*policy)) alive += a ? 1 : 0;
    EXPECT_EQ(alive, 4);
    const StoppableScroll& view = *policy->stoppableScroll;
    EXPECT_GE(view.position, view.start);
    EXPECT_LE(view.position, view.end);
  }
}

// Paragraphs too short to fill the view would leave it with nothing to
// scroll, and the last two for ever out of reach.
TEST_F(PrivacyPolicyTest, ShortParagraphsAllComeAliveWhenFourDoNotFillTheView) {
  PrivacyPolicy* policy = Open();
  ASSERT_TRUE(policy);
  policy->ParseData("One.\n\nTwo.\n\nThree.\n\nFour.\n\nFive.\n\nSix.");
  EXPECT_EQ(policy->currentMin, 0);
  EXPECT_EQ(policy->currentMax, 5);
  EXPECT_EQ(Alive(*policy), std::vector<bool>(6, true));
}

// Every way the download can go: what the reader then sees, and the line
// above it.
TEST_F(PrivacyPolicyTest, TheDownloadOrThePackagedCopyWithItsErrorLine) {
  const std::vector<std::string> served = {"Served one.", "Served two.", "Served three."};
  struct Case {
    const char* what;
    bool online;
    std::string address;
    std::optional<platform::StandInImageFetch::Answer> answer;
    std::vector<std::string> shown;  // empty: the packaged copy
    const char* errorLine;
    size_t requested;
  };
  using Answer = platform::StandInImageFetch::Answer;
  Answer never;
  never.never = true;
  Answer binary;
  binary.bytes = {0x89, 'P', 'N', 'G', 0, 0, 0x1A, 0xFF};
  Answer slow = Answer::Body("Served one.\n\nServed two.\n\nServed three.");
  slow.afterFrames = 30;
  slow.progressSteps = {0.25f, 0.5f, 0.75f};
  const Case cases[] = {
      {"offline", false, kAddress, Answer::Body("unused"), {}, "policy_no_internet", 0},
      {"served with LF line ends", true, kAddress, Answer::Body("Served one.\n\nServed two.\n\nServed three."), served,
       "", 1},
      {"served with CR LF line ends", true, kAddress,
       Answer::Body("Served one.\r\n\r\nServed two.\r\n\r\nServed three.\r\n"), served, "", 1},
      {"served slowly, within the time", true, kAddress, slow, served, "", 1},
      {"refused by the server", true, kAddress, Answer{{}, "HTTP 500"}, {}, "policy_error", 1},
      {"no answer within 10 s", true, kAddress, never, {}, "policy_error", 1},
      {"a body that is not text", true, kAddress, binary, {}, "policy_error", 1},
      {"a blank body", true, kAddress, Answer::Body("\r\n\r\n  "), {}, "policy_error", 1},
      {"an address that is not https", true, "http://policy.test/privacy.txt", Answer::Body("unused"), {},
       "policy_error", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.online) Online();
    PolicyLinks::Current().privacyPolicyAddress = c.address;
    if (c.answer) fetch->answers[c.address] = *c.answer;
    PrivacyPolicy* policy = Open();
    ASSERT_TRUE(policy);
    Tap("PolicyStartButton");
    EXPECT_FALSE(policy->startButton->gameObject().activeSelf());
    bool barShown = false;
    for (int i = 0; i < kFrameLimit && !policy->parsed; ++i) {
      Engine::Step();
      const engine::Transform* fill = policy->progressBar->mainBar.Get();
      barShown = barShown || (policy->progressBar->gameObject().activeSelf() && fill && fill->localScale().x > 0.2f);
    }
    ASSERT_TRUE(policy->parsed) << "nothing shown";
    if (c.answer && !c.answer->progressSteps.empty()) {
      EXPECT_TRUE(barShown) << "the bar follows the download";
    }
    EXPECT_EQ(Shown(*policy).size(), (c.shown.empty() ? Packaged() : c.shown).size());
    if (!c.shown.empty()) {
      EXPECT_EQ(Shown(*policy), c.shown);
    } else {
      EXPECT_EQ(Unwrapped(*policy->paragraphRects[0]), Packaged()[0]);
    }
    EXPECT_EQ(ErrorLine(*policy), c.errorLine);
    EXPECT_FALSE(policy->initialTextObject->activeSelf());
    EXPECT_FALSE(policy->progressBar->gameObject().activeSelf()) << "the download's bar goes";
    EXPECT_TRUE(policy->scroll->gameObject().activeSelf()) << "the text scrolls by its bar";
    EXPECT_EQ(fetch->requested.size(), c.requested);
    Engine::Step();
    EXPECT_EQ(fetch->Pending(), 0u) << "a request given up is let go";
    EXPECT_EQ(closedEvents, 0);
  }
}

// Only the close button accepts; the back key leaves the screen as it is,
// on the introduction and while the policy is read.
TEST_F(PrivacyPolicyTest, OnlyTheCloseButtonAcceptsAndTheBackKeyDoesNothing) {
  PrivacyPolicy* policy = Open();
  ASSERT_TRUE(policy);
  engine::Input::PressBackKey();
  Engine::Run(3);
  Tap("PolicyStartButton");
  for (int i = 0; i < kFrameLimit && !policy->parsed; ++i) Engine::Step();
  engine::Input::PressBackKey();
  Engine::Run(3);
  ASSERT_TRUE(PrivacyPolicy::instance) << "the back key closed the screen";
  EXPECT_EQ(closedEvents, 0);
  EXPECT_FALSE(engine::Preferences::HasKey(PrivacyPolicy::kAcceptedPrefKey));

  Tap("PolicyCloseButton");
  EXPECT_FALSE(PrivacyPolicy::instance);
  EXPECT_FALSE(GameObject::Find("PrivacyPolicy"));
  EXPECT_EQ(closedEvents, 1);
  const GameObject* touches = GameObject::Find("PolicyTouch");
  ASSERT_TRUE(touches) << "the touch dispatcher is kept";
  EXPECT_FALSE(touches->transform().parent());
  // The flag is on the disk, as a killed game finds it.
  engine::Preferences::ReloadForTests();
  EXPECT_EQ(engine::Preferences::GetInt(PrivacyPolicy::kAcceptedPrefKey), 1);
}

TEST_F(PrivacyPolicyTest, OnceAcceptedTheScreenClosesAsItIsCreated) {
  engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
  int heard = 0;
  engine::Subscription early = PrivacyPolicy::onClosed.Subscribe([&heard](bool accepted) {
    EXPECT_TRUE(accepted);
    ++heard;
  });
  engine::SceneManager::LoadScene("PolicyScreen");
  Engine::Step();
  EXPECT_EQ(heard, 1) << "raised in the frame the screen was made";
  EXPECT_FALSE(PrivacyPolicy::instance);
  EXPECT_FALSE(GameObject::Find("PrivacyPolicy")) << "gone before its first frame is drawn";
  EXPECT_TRUE(GameObject::Find("PolicyTouch")) << "the touch dispatcher is kept";
  Engine::Run(3);
  EXPECT_EQ(heard, 1);
}

// The one download through the real client, from a server this test starts.
TEST_F(PrivacyPolicyTest, ThePolicyComesDownThroughTheRealClient) {
  https_test::TestServers servers;
  std::string why;
  ASSERT_TRUE(servers.Start(dataDir->path(), why)) << why;
  // Three paragraphs, as a Windows editor writes them.
  servers.Serve("policy.txt", "Served policy, first paragraph.\r\n\r\nSecond paragraph.\r\n\r\nThird paragraph.\r\n");
  platform::CurlFetchSettings settings;
  settings.certificateAuthorities = servers.certificatePath;
  platform::ImageFetch::Install(std::make_unique<platform::CurlFetch>(settings));
  Online();
  PolicyLinks::Current().privacyPolicyAddress = servers.Secure("/files/policy.txt");
  PrivacyPolicy* policy = Open();
  ASSERT_TRUE(policy);
  Tap("PolicyStartButton");
  for (int i = 0; i < kFrameLimit && !policy->parsed; ++i) {
    // 12 s of real time before the policy's own 10 s of frames run out.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Engine::Step();
  }
  ASSERT_TRUE(policy->parsed);
  EXPECT_EQ(Shown(*policy),
            (std::vector<std::string>{"Served policy, first paragraph.", "Second paragraph.", "Third paragraph."}));
  EXPECT_EQ(ErrorLine(*policy), "");
}

}  // namespace
