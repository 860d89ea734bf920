/*
 * Records immediate-mode controls into a list instead of drawing them, and feeds them input that
 * was queued beforehand. Between BeginPass and EndPass a control call adds its record to the
 * current list, and one that accepts input also takes a matching item from the pending queues and
 * returns the outcome at once. EndPass publishes the list as the last pass, then logs and drops
 * the presses, texts, slider moves and drags nobody took. The state is file-wide or static, so
 * there is one GUI, and Reset puts it back to its starting values.
 */
#include "engine/input/gui.h"

#include <algorithm>

#include "engine/world/lifecycle.h"
#include "engine/world/guard.h"
#include "engine/world/log.h"
#include "engine/world/utf8.h"

namespace engine {
namespace {

struct PendingPress {
  bool byLabel;
  std::string label;
  Rect rect;
};
struct PendingText {
  Rect rect;
  std::string text;
};
struct PendingSlider {
  Rect rect;
  float value;
};
struct PendingDrag {
  int windowId;
  Vector2 delta;
};

bool inPass = false;
std::vector<GUIControl> current;
std::vector<GUIControl> last;
int passes = 0;

std::vector<PendingPress> presses;
// Unlike the other queues, holds outlive EndPass and are removed by Release or Reset.
std::vector<std::string> holds;
std::vector<PendingText> texts;
std::vector<PendingSlider> sliders;
std::vector<PendingDrag> drags;

// The window whose contents are being drawn.
bool inWindow = false;
Vector2 windowOrigin;
int windowId = -1;
bool windowDraggable = false;

GUITheme& Theme() {
  static GUITheme theme;
  return theme;
}

// Inside a window the rect is shifted to screen coordinates: a button at (10, 20) in a window at
// (100, 50) is stored at (110, 70). The caller gets an index, not a reference, because a later
// push_back may move the list's storage.
size_t Record(GUIControlKind kind, Rect rect, std::string_view label) {
  GUIControl control;
  control.kind = kind;
  control.rect = inWindow ? Rect{rect.x + windowOrigin.x, rect.y + windowOrigin.y, rect.width, rect.height} : rect;
  control.label = std::string(label);
  control.windowId = inWindow ? windowId : -1;
  control.enabled = GUI::enabled();
  control.color = GUI::color();
  control.depth = GUI::depth();
  current.push_back(std::move(control));
  return current.size() - 1;
}

// Takes the first pending item that `matches`; false when there is none.
template <class T, class Match>
bool Take(std::vector<T>& pending, Match&& matches, T* taken = nullptr) {
  // One call uses up one item, so pressing "OK" twice presses two enabled buttons with that label
  // in one pass; with a single such button the second press is left for EndPass to drop.
  const auto it = std::find_if(pending.begin(), pending.end(), matches);
  if (it == pending.end()) return false;
  if (taken) *taken = *it;
  pending.erase(it);
  return true;
}

bool TakePress(const GUIControl& control) {
  return Take(presses, [&](const PendingPress& p) {
    return p.byLabel ? p.label == control.label : p.rect == control.rect;
  });
}

bool ClickButton(GUIControlKind kind, Rect rect, std::string_view label) {
  if (!inPass) return false;
  const size_t index = Record(kind, rect, label);
  GUIControl& control = current[index];
  bool pressed = false;
  // A disabled button leaves the press queued, so a later enabled one with the same label or rect
  // can still take it.
  if (control.enabled) {
    pressed = TakePress(control);
    if (kind == GUIControlKind::RepeatButton && !pressed)
      pressed = std::find(holds.begin(), holds.end(), control.label) != holds.end();
  }
  control.activated = pressed;
  return pressed;
}

// Initialising this constant is what registers the reset handler; its value is not used.
[[maybe_unused]] const bool registered = [] {
  Lifecycle::AddResetHandler([] { GUI::Reset(); });
  return true;
}();

}  // namespace

bool GUI::Button(Rect rect, std::string_view label) { return ClickButton(GUIControlKind::Button, rect, label); }

bool GUI::RepeatButton(Rect rect, std::string_view label) {
  return ClickButton(GUIControlKind::RepeatButton, rect, label);
}

void GUI::Box(Rect rect, std::string_view label) {
  if (inPass) Record(GUIControlKind::Box, rect, label);
}
void GUI::Box(Rect rect, std::string_view label, const GUITextStyle& /*style*/) { Box(rect, label); }

void GUI::Label(Rect rect, std::string_view label) {
  if (inPass) Record(GUIControlKind::Label, rect, label);
}
void GUI::Label(Rect rect, std::string_view label, const GUITextStyle& /*style*/) { Label(rect, label); }

std::string GUI::TextField(Rect rect, std::string_view text, int maxLength) {
  if (!inPass) return std::string(text);
  const size_t index = Record(GUIControlKind::TextField, rect, text);
  GUIControl& control = current[index];
  std::string result(text);
  PendingText typed;
  if (control.enabled && Take(texts, [&](const PendingText& p) { return p.rect == control.rect; }, &typed)) {
    result = typed.text;
    // The limit cuts typed text alone; text passed in by the caller comes back at full length when
    // nothing was typed.
    if (maxLength > 0) result = std::string(utf8::Prefix(result, static_cast<size_t>(maxLength)));
  }
  control.activated = result != text;
  control.label = result;
  return result;
}

float GUI::HorizontalSlider(Rect rect, float value, float leftValue, float rightValue) {
  // The ends may come in reverse, and std::clamp needs them ordered: with ends 10 and 0, a move to
  // 12 gives 10.
  const float lo = std::min(leftValue, rightValue), hi = std::max(leftValue, rightValue);
  float result = std::clamp(value, lo, hi);
  if (!inPass) return result;
  const size_t index = Record(GUIControlKind::HorizontalSlider, rect, {});
  GUIControl& control = current[index];
  PendingSlider moved;
  if (control.enabled && Take(sliders, [&](const PendingSlider& p) { return p.rect == control.rect; }, &moved))
    result = std::clamp(moved.value, lo, hi);
  control.value = result;
  control.minValue = leftValue;
  control.maxValue = rightValue;
  control.activated = result != value;
  return result;
}

Rect GUI::Window(int id, Rect rect, const WindowFunction& contents, std::string_view title) {
  if (!inPass) return rect;
  if (inWindow) {
    Log::Warning("GUI.Window " + std::to_string(id) + " inside window " + std::to_string(windowId) +
                 ": windows do not nest");
    return rect;
  }
  const size_t index = Record(GUIControlKind::Window, rect, title);
  // Record stored -1 here because inWindow is still false, so the window's own id is filled in
  // afterwards.
  current[index].windowId = id;
  inWindow = true;
  windowOrigin = rect.position();
  windowId = id;
  windowDraggable = false;
  if (contents) Guarded("GUI window " + std::to_string(id), [&] { contents(id); });
  const bool draggable = windowDraggable;
  inWindow = false;
  windowId = -1;
  PendingDrag drag;
  // The drag is applied after the contents ran, since they decide whether dragging is allowed. The
  // contents are therefore recorded at the old origin in this pass, while the window's own record
  // gets the moved rect; they follow in the next pass if the caller passes the returned rect back
  // in.
  if (draggable && Take(drags, [id](const PendingDrag& d) { return d.windowId == id; }, &drag)) {
    rect.x += drag.delta.x;
    rect.y += drag.delta.y;
    current[index].activated = true;
  }
  current[index].rect = rect;
  return rect;
}

void GUI::DragWindow() {
  if (inWindow) windowDraggable = true;
}

// Headless drags carry no start point, so the area makes no difference.
void GUI::DragWindow(Rect /*area*/) { DragWindow(); }

GUITheme& GUI::theme() { return Theme(); }

void GUI::BeginPass() {
  inPass = true;
  current.clear();
  guiEnabled = true;
  guiColor = Color::White();
  guiDepth = 0;
}

void GUI::EndPass() {
  inPass = false;
  last = std::move(current);
  current.clear();
  ++passes;
  for (const auto& p : presses)
    Log::Warning(p.byLabel ? "GUI: no enabled button '" + p.label + "' to press"
                           : std::string("GUI: no enabled button at that rect to press"));
  for (size_t i = 0; i < texts.size(); ++i) Log::Warning("GUI: no text field at that rect to type into");
  for (size_t i = 0; i < sliders.size(); ++i) Log::Warning("GUI: no slider at that rect to move");
  for (const auto& d : drags) Log::Warning("GUI: window " + std::to_string(d.windowId) + " could not be dragged");
  presses.clear();
  texts.clear();
  sliders.clear();
  drags.clear();
}

void GUI::Reset() {
  inPass = inWindow = windowDraggable = false;
  windowId = -1;
  current.clear();
  last.clear();
  passes = 0;
  presses.clear();
  holds.clear();
  texts.clear();
  sliders.clear();
  drags.clear();
  guiEnabled = true;
  guiColor = Color::White();
  guiDepth = 0;
  Theme() = GUITheme{};
}

const std::vector<GUIControl>& GuiTesting::LastPass() { return last; }

// Searches all kinds of control, so a window title or a text field's text can match too. The
// pointer goes into the last pass and dangles after the next EndPass or Reset.
const GUIControl* GuiTesting::Find(std::string_view label) {
  for (const GUIControl& control : last)
    if (control.label == label) return &control;
  return nullptr;
}

int GuiTesting::PassCount() { return passes; }

void GuiTesting::Press(std::string_view label) { presses.push_back({true, std::string(label), {}}); }
void GuiTesting::Press(Rect rect) { presses.push_back({false, {}, rect}); }

void GuiTesting::Hold(std::string_view label) { holds.emplace_back(label); }
// Erases every equal entry, so one Release undoes several Holds of the same label.
void GuiTesting::Release(std::string_view label) { std::erase(holds, std::string(label)); }

void GuiTesting::SetText(Rect rect, std::string text) { texts.push_back({rect, std::move(text)}); }
void GuiTesting::SetSlider(Rect rect, float value) { sliders.push_back({rect, value}); }
void GuiTesting::DragWindow(int id, Vector2 delta) { drags.push_back({id, delta}); }

}  // namespace engine
