#pragma once
// The privacy policy the player accepts on the first run, before the menu
// loads. The screen opens on an introduction with a start button; started, it
// downloads the policy as plain text (one GET of the policy address, https
// only, given up after 10 s of real time) or, offline or when that fails,
// shows the copy packaged with the game with an error line. The text is split
// into paragraphs at blank lines and shown in a scroll view that keeps four
// paragraphs alive, paging one in and one out when the reader scrolls to
// either end of the live four.
//
// Only the close button accepts: it sets the preference kAcceptedPrefKey,
// raises onClosed and removes the screen (its touch dispatcher is kept). The
// back key does nothing here. Once accepted, the screen closes the moment it
// is created, raising onClosed all the same.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"

namespace engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine

class HudText;
class MenuButton;
class ProgressBar;
class ScrollBar;
class StoppableScroll;

class PrivacyPolicy : public engine::Behaviour {
  CALLABLE_METHODS(PrivacyPolicy, engine::Behaviour, Show, Close)

 public:
  static constexpr std::string_view kAcceptedPrefKey = "pollaverd";
  // The text resource shown when the download is impossible or fails.
  static constexpr std::string_view kPackagedPolicy = "PrivacyPolicy";
  static constexpr float kDownloadSeconds = 10;
  static constexpr int32_t kLiveParagraphs = 4;

  // The screen while it is open.
  static inline engine::Ref<PrivacyPolicy> instance;
  // Raised with true when Show starts, and when the screen closes.
  static inline engine::Event<bool> onShow;
  static inline engine::Event<bool> onClosed;

  // Keep the screen across scene loads.
  bool persistent = false;
  // Text ids of the error line.
  std::string noInternetText = "policy_no_internet";
  std::string errorText = "policy_error";
  std::string acceptedPrefKey = std::string(kAcceptedPrefKey);

  engine::Ref<engine::GameObject> initialTextObject;
  engine::Ref<engine::GameObject> errorTextObject;
  engine::Ref<HudText> errorLine;
  engine::Ref<MenuButton> startButton;
  engine::Ref<ProgressBar> progressBar;
  // The scroll view's frame and touch area, shown once text is in (it lies
  // over the introduction), and its content, the scroll view's own object,
  // which the paragraphs hang under.
  engine::Ref<engine::GameObject> scrollView;
  engine::Ref<engine::Transform> contentRect;
  engine::Ref<StoppableScroll> stoppableScroll;
  // One paragraph's label, copied for each paragraph.
  engine::Ref<engine::GameObject> paragraphTemplate;
  engine::Ref<ScrollBar> scroll;
  // The screen's touch dispatcher; looked for among the children at close when not set.
  engine::Ref<engine::GameObject> eventSystem;

  // How the paragraphs are laid out: wrapped to this width in text pixels at
  // the template's size, each line this high, this far apart, in a view of
  // this height (scene units).
  float wrapWidth = 560;
  float lineHeight = 0.4f;
  float paragraphSpacing = 0.3f;
  float viewHeight = 6;

  std::vector<engine::Ref<engine::Transform>> paragraphRects;
  std::vector<float> sizes;
  int32_t currentMin = 0;
  int32_t currentMax = kLiveParagraphs - 1;
  bool parsed = false;

  // The accepted flag is set.
  bool CheckPrefs() const;
  void SetPrefs();

  void Show();
  void Close();
  // Builds the paragraphs of the text into the scroll content, the first
  // four alive.
  void ParseData(const std::string& text);

  // The text split at blank lines (CR LF or LF-only), empty pieces kept.
  static std::vector<std::string> SplitParagraphs(std::string_view text);
  // Whether a download reads as a policy: well-formed UTF-8 without control
  // characters other than line breaks and tabs, and not blank.
  static bool IsPolicyText(std::string_view text);
  // The paragraph with line breaks where its lines wrap at `width` text
  // pixels of `fontSize`, by the rich-text layout's rule; `lines` its count.
  static std::string Wrap(std::string_view paragraph, int fontSize, float width, int& lines);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine DownloadData();
  // The packaged copy, with the error line showing the text id.
  void FallBack(const std::string& errorId);
  // Places the live paragraphs from the top of the content and sets the
  // scroll range to them.
  void LayOut();
  float LiveHeight() const;
  void FillView();
  void PageForward();
  void PageBack();
  void Live(int32_t paragraph, bool alive);
  void Scroll(float by);

  bool showing = false;
  bool closed = false;
  float lastPosition = 0;
};
