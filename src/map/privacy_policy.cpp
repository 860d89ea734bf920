/*
 * Runs the policy screen from its start button to acceptance. Show tries the download and turns to
 * the packaged copy on failure; both ways end in ParseData, which builds one object per paragraph
 * but keeps a window of them active, from currentMin to currentMax. Update watches the scroll
 * position and turns that window a paragraph at a time, after which the layout, the scroll range
 * and the position must be brought into line in that order. Close records the acceptance and
 * destroys the screen.
 */
#include "map/privacy_policy.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/debug.h"
#include "core/device/device.h"
#include "core/device/s_touch_s_cam_controller.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "engine/world/utf8.h"
#include "menu/displays/progress_bar.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/scroll_bar.h"
#include "menu/widgets/stoppable_scroll.h"
#include "platform/network/https_address.h"
#include "race/hud/hud_text.h"
#include "services/policy_links.h"

namespace {

constexpr std::string_view kTag = "[PrivacyPolicy] ";
// The roller rests exactly on its ends; this much short still counts.
constexpr float kAtEnd = 1e-3f;

// A new process has no listeners.
void ClearEventsAtReset() {
  // The static's initialiser runs once per process, so the handler is added a single time however
  // many screens wake.
  static const bool registered = (engine::Lifecycle::AddResetHandler([] {
                                    PrivacyPolicy::onShow.Clear();
                                    PrivacyPolicy::onClosed.Clear();
                                  }),
                                  true);
  (void)registered;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* shown = object.Get()) shown->SetActive(active);
}

// Byte offsets of each code point, and the text's end.
std::vector<size_t> CodePointStarts(std::string_view text) {
  // For "aé" this gives 0, 1 and 3. The closing entry lets Wrap look up the offset just past the
  // last character.
  std::vector<size_t> starts;
  for (size_t at = 0; at < text.size();) {
    starts.push_back(at);
    at += engine::utf8::Decode(text, at).size;
  }
  starts.push_back(text.size());
  return starts;
}

}  // namespace

// A key that was never written reads as 0, which means not accepted.
bool PrivacyPolicy::CheckPrefs() const { return engine::Preferences::GetInt(acceptedPrefKey, 0) != 0; }

void PrivacyPolicy::SetPrefs() {
  engine::Preferences::SetInt(acceptedPrefKey, 1);
  engine::Preferences::Save();
}

void PrivacyPolicy::Awake() {
  ClearEventsAtReset();
  instance = this;
  if (persistent) engine::DontDestroyOnLoad(&gameObject());
  if (CheckPrefs()) Close();
}

void PrivacyPolicy::OnDestroy() {
  // A newer screen may have taken over the reference by now, so it is cleared just when it still
  // points here.
  if (instance.Get() == this) instance.Reset();
}

void PrivacyPolicy::Show() {
  // A second press of start, or a call after closing, must not begin another download.
  if (showing || closed) return;
  showing = true;
  onShow.Fire(true);
  if (CheckPrefs()) {
    Close();
    return;
  }
  if (MenuButton* button = startButton.Get()) button->SetActive(false);
  if (!Device::IsConnected()) {
    FallBack(noInternetText);
    return;
  }
  StartRoutine(DownloadData());
}

engine::Routine PrivacyPolicy::DownloadData() {
  // One GET is both the connection check and the text.
  const std::shared_ptr<platform::ImageRequest> request =
      platform::GetHttps(PolicyLinks::Current().privacyPolicyAddress);
  if (ProgressBar* bar = progressBar.Get()) {
    bar->SetActive(true);
    bar->Set(0);
  }
  SetActive(initialTextObject, false);
  // Unscaled time keeps the limit in real seconds even when the game's time scale is changed or
  // zero.
  const double giveUpAt = engine::Time::unscaledTime() + kDownloadSeconds;
  while (!request->isDone && engine::Time::unscaledTime() + engine::Time::kTolerance < giveUpAt) {
    if (ProgressBar* bar = progressBar.Get()) bar->Set(std::clamp(request->progress, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  if (ProgressBar* bar = progressBar.Get()) bar->SetActive(false);
  // Tested before the error: a request still running at the deadline has no result to read, so it
  // is let go and the packaged copy takes its place.
  if (!request->isDone) {
    request->Release();
    Debug::LogWarning(std::string(kTag) + "the policy did not download within 10 s; showing the packaged one");
    FallBack(errorText);
    co_return;
  }
  if (!request->error.empty()) {
    Debug::LogWarning(std::string(kTag) + "the policy could not be downloaded (" + request->error +
                      "); showing the packaged one");
    FallBack(errorText);
    co_return;
  }
  const std::string text = request->Text();
  if (!IsPolicyText(text)) {
    Debug::LogWarning(std::string(kTag) + "the downloaded policy is not plain text; showing the packaged one");
    FallBack(errorText);
    co_return;
  }
  ParseData(text);
  if (ScrollBar* bar = scroll.Get()) bar->gameObject().SetActive(true);
}

void PrivacyPolicy::FallBack(const std::string& errorId) {
  if (HudText* line = errorLine.Get()) {
    line->id = errorId;
    line->Refresh();
  }
  SetActive(errorTextObject, true);
  SetActive(initialTextObject, false);
  const std::optional<std::string> packaged = engine::Resources::LoadText(kPackagedPolicy);
  if (!packaged) Debug::LogError(std::string(kTag) + "the packaged policy is missing");
  ParseData(packaged.value_or(""));
  // The packaged text is as long as a downloaded one: it scrolls by its bar too.
  if (ScrollBar* bar = scroll.Get()) bar->gameObject().SetActive(true);
}

void PrivacyPolicy::ParseData(const std::string& text) {
  engine::Transform* content = contentRect.Get();
  const engine::GameObject* original = paragraphTemplate.Get();
  if (!content || !original) return;
  // Paragraphs of an earlier call go first, so a new text replaces the old one. From here on
  // paragraphRects and sizes run in parallel, one entry for each paragraph built.
  for (const engine::Ref<engine::Transform>& old : paragraphRects)
    if (engine::Transform* rect = old.Get()) engine::Destroy(&rect->gameObject());
  paragraphRects.clear();
  sizes.clear();
  SetActive(scrollView, true);
  content->gameObject().SetActive(true);
  const std::vector<std::string> paragraphs = SplitParagraphs(text);
  currentMin = 0;
  // Index of the last live paragraph, inclusive: ten paragraphs give 3, two give 1.
  currentMax = std::min<int32_t>(kLiveParagraphs, static_cast<int32_t>(paragraphs.size())) - 1;
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    engine::GameObject* paragraph = engine::Resources::Instantiate(*original, content);
    if (!paragraph) continue;
    paragraph->name = "Paragraph" + std::to_string(i);
    int lines = 0;
    if (engine::TextLabel* label = paragraph->GetComponent<engine::TextLabel>()) {
      label->SetText(Wrap(paragraphs[i], label->EffectiveFontSize(), wrapWidth, lines));
    }
    paragraphRects.emplace_back(&paragraph->transform());
    // The height is worked out from the line count, not measured: three lines of 0.4 make 1.2.
    // Layout and paging both rely on it.
    sizes.push_back(static_cast<float>(lines) * lineHeight);
    paragraph->SetActive(static_cast<int32_t>(i) <= currentMax);
  }
  if (StoppableScroll* view = stoppableScroll.Get()) {
    view->Init();
    view->position = 0;
    view->velocity = 0;
  }
  // Matches the position just reset, so the next Update does not take the jump to the top for a
  // scroll by the reader.
  lastPosition = 0;
  // Must come before LayOut, which takes the scroll range from the paragraphs that are live by
  // then.
  FillView();
  LayOut();
  parsed = true;
}

// Gaps count between paragraphs but not after the last: heights of 1.2, 0.8 and 0.4 with gaps of
// 0.3 make 3.0.
float PrivacyPolicy::LiveHeight() const {
  float height = 0;
  for (int32_t i = currentMin; i <= currentMax && i < static_cast<int32_t>(sizes.size()); ++i)
    height += sizes[static_cast<size_t>(i)] + (i > currentMin ? paragraphSpacing : 0);
  return height;
}

// Four short paragraphs may not fill the view, and a view that cannot scroll
// would never page on: more come alive until it scrolls or none are left.
void PrivacyPolicy::FillView() {
  // The window grows at its lower end alone, so it can hold more than kLiveParagraphs when
  // paragraphs are short.
  const int32_t last = static_cast<int32_t>(paragraphRects.size()) - 1;
  while (currentMax < last && LiveHeight() <= viewHeight) Live(++currentMax, true);
}

void PrivacyPolicy::LayOut() {
  // Local y points up, so each paragraph lies further below zero than the one before.
  float y = 0;
  for (int32_t i = currentMin; i <= currentMax && i < static_cast<int32_t>(paragraphRects.size()); ++i) {
    if (engine::Transform* rect = paragraphRects[static_cast<size_t>(i)].Get())
      rect->SetLocalPosition({0, -y, 0});
    y += sizes[static_cast<size_t>(i)] + paragraphSpacing;
  }
  const float height = LiveHeight();
  if (StoppableScroll* view = stoppableScroll.Get()) {
    view->start = 0;
    // Live text 8 high in a view of 6 can scroll by 2. Text that fits gives 0, and Update then
    // turns no pages.
    view->end = std::max(0.0f, height - viewHeight);
    view->ApplyMove();
  }
}

void PrivacyPolicy::Update() {
  if (!parsed) return;
  const StoppableScroll* view = stoppableScroll.Get();
  if (!view || view->end - view->start < kAtEnd) return;
  // Both ends are tested on the position read here, each only while the
  // reader moves towards it: a page turn that leaves the content at the other
  // end (paragraphs shorter than the view) does not turn straight back.
  const float y = view->position;
  const float before = lastPosition;
  // Stored before any page turn, because Scroll overwrites it with the shifted position.
  lastPosition = y;
  const int32_t last = static_cast<int32_t>(paragraphRects.size()) - 1;
  if (y > before && y >= view->end - kAtEnd && currentMax < last) PageForward();
  if (y < before && y <= view->start + kAtEnd && currentMin >= 1) PageBack();
}

// Switches the object on or off but keeps its entry, so it can return later. The index is not
// checked here: callers keep it within paragraphRects.
void PrivacyPolicy::Live(int32_t paragraph, bool alive) {
  if (engine::Transform* rect = paragraphRects[static_cast<size_t>(paragraph)].Get())
    rect->gameObject().SetActive(alive);
}

// Needs a paragraph after currentMax, which Update checks. The shift is read before currentMin
// moves on, while it still names the paragraph that leaves. With a height of 1.2 and a gap of 0.3,
// the remaining paragraphs rise by 1.5 and a position of 5 becomes 3.5.
void PrivacyPolicy::PageForward() {
  ++currentMax;
  Live(currentMax, true);
  Live(currentMin, false);
  // The paragraph that left the top took its height and a gap with it: the
  // content moves back by as much, so the words in view stay put.
  const float shift = sizes[static_cast<size_t>(currentMin)] + paragraphSpacing;
  ++currentMin;
  FillView();
  LayOut();
  Scroll(-shift);
}

// The mirror of PageForward, needing currentMin of at least 1. Here currentMin steps first, so the
// shift is the height of the paragraph that arrives on top and pushes the rest down.
void PrivacyPolicy::PageBack() {
  --currentMin;
  Live(currentMax, false);
  Live(currentMin, true);
  const float shift = sizes[static_cast<size_t>(currentMin)] + paragraphSpacing;
  --currentMax;
  // The paragraph just hidden at the bottom comes back to life here if the others no longer fill
  // the view.
  FillView();
  LayOut();
  Scroll(shift);
}

// After a page turn: a finger that went on dragging would turn the next page
// at once, so its gesture ends here.
void PrivacyPolicy::Scroll(float by) {
  if (StoppableScroll* view = stoppableScroll.Get()) {
    // The clamp uses the range LayOut has just set, so LayOut has to run first.
    view->position = std::clamp(view->position + by, view->start, view->end);
    view->velocity = 0;
    view->StopDrag();
    view->ApplyMove();
    // Without this, Update would read the shift itself as the reader moving the other way.
    lastPosition = view->position;
  }
  if (ScrollBar* bar = scroll.Get()) bar->StopDrag();
}

void PrivacyPolicy::Close() {
  if (closed) return;
  // Set before the event fires, so a listener that calls Close again returns at once and the event
  // is not raised twice.
  closed = true;
  onClosed.Fire(true);
  SetPrefs();
  if (!eventSystem) {
    if (STouchSCamController* touches = gameObject().GetComponentInChildren<STouchSCamController>(true))
      eventSystem = &touches->gameObject();
  }
  // The dispatcher outlives the screen, for whatever the scene shows next.
  if (engine::GameObject* kept = eventSystem.Get()) kept->transform().SetParent(nullptr, true);
  // Comes after the dispatcher is detached, since destroying the screen takes its remaining
  // children with it.
  engine::Destroy(&gameObject());
}

// Yields at least one piece. Once line ends are unified, "a\n\nb\n\n\nc" splits into "a", "b" and
// "\nc": a third line break stays with the piece that follows.
std::vector<std::string> PrivacyPolicy::SplitParagraphs(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Drops a CR just before an LF, so that a CR LF blank line also reads as two LFs in a row; a
    // lone CR is kept.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines.push_back(text[i]);
  }
  std::vector<std::string> paragraphs;
  size_t from = 0;
  while (true) {
    const size_t blank = lines.find("\n\n", from);
    if (blank == std::string::npos) break;
    paragraphs.push_back(lines.substr(from, blank - from));
    from = blank + 2;
  }
  paragraphs.push_back(lines.substr(from));
  return paragraphs;
}

bool PrivacyPolicy::IsPolicyText(std::string_view text) {
  if (!engine::utf8::IsValid(text)) return false;
  bool visible = false;
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\n' && c != '\r' && c != '\t') return false;
    if (byte == 0x7f) return false;
    // Spaces, tabs and line breaks do not count as visible, so a text of nothing else is refused.
    // Bytes of multi-byte characters do count.
    if (byte > 0x20) visible = true;
  }
  return visible;
}

std::string PrivacyPolicy::Wrap(std::string_view paragraph, int fontSize, float width, int& lines) {
  // A line end at the paragraph's end would only add an empty line.
  while (!paragraph.empty() && (paragraph.back() == '\n' || paragraph.back() == '\r')) paragraph.remove_suffix(1);
  const std::string text(paragraph);
  engine::RichTextLabel::Settings settings;
  settings.fontSize = static_cast<float>(fontSize);
  settings.rectSize = {width, 0};
  settings.wordWrapping = true;
  // Tags in the policy are laid out as plain characters, which matches labels that have rich text
  // switched off.
  settings.richText = false;
  const engine::RichTextInfo info = engine::RichTextLabel::Layout(text, settings);
  lines = info.lineCount;
  const std::vector<size_t> starts = CodePointStarts(text);
  std::string wrapped;
  for (size_t n = 0; n < info.lineInfo.size(); ++n) {
    const engine::RichLineInfo& line = info.lineInfo[n];
    if (n > 0) wrapped += '\n';
    // An empty line within the paragraph keeps the break added above but has no characters to look
    // up.
    if (line.characterCount <= 0) continue;
    // The layout counts in code points while the text is cut in bytes, so both ends go through
    // starts. The one added to the last index makes the end exclusive.
    const size_t from = starts[static_cast<size_t>(info.characterInfo[static_cast<size_t>(line.firstCharacterIndex)].index)];
    const size_t to = starts[static_cast<size_t>(info.characterInfo[static_cast<size_t>(line.lastCharacterIndex)].index) + 1];
    std::string_view piece = std::string_view(text).substr(from, to - from);
    // The break is already written between lines, so one left in the piece would double it. "one
    // two" wrapped after the space becomes "one\ntwo", with lines at 2.
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\n' || piece.back() == '\r'))
      piece.remove_suffix(1);
    wrapped += piece;
  }
  return wrapped;
}
