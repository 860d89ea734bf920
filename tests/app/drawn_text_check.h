#pragma once
// Looks at what the window drew of a screen the way a reader does: every
// text inside its frame (the button it stands on, the picture behind it, its
// own rich-text rect, the window), no text over another text, no text
// crossing a picture, nothing of the screen behind drawn over a popup, and
// everything of a framed part (a popup's panel, a bar) inside that frame.
// It reads the painter's list of what went where (ScenePainter::drawnItems).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/render/clip_area.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_display.h"
#include "engine/window/scene_painter.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"

namespace drawn_text {

using Item = engine::ScenePainter::DrawnItem;

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  // Inside, keeping `margin` pixels from each side, give or take `slack`.
  bool Holds(const Box& o, int margin = 0, int slack = 0) const {
    return o.x0 >= x0 + margin - slack && o.x1 <= x1 - margin + slack && o.y0 >= y0 + margin - slack &&
           o.y1 <= y1 - margin + slack;
  }
  std::string Text() const {
    return "x " + std::to_string(x0) + ".." + std::to_string(x1) + ", y " + std::to_string(y0) + ".." +
           std::to_string(y1);
  }
};

inline Box BoxOf(const Item& item) { return {item.x0, item.y0, item.x1, item.y1}; }

// What the checks look at on one screen.
struct Scope {
  // Whose texts are checked, with everything under them; none: all drawn.
  std::vector<const engine::GameObject*> roots;
  // A popup or window in front: nothing outside it is drawn over it.
  const engine::GameObject* front = nullptr;
  // Parts whose every text and picture lies inside the part's own picture
  // (its frame), but for what wholly covers that frame (a shade behind).
  std::vector<const engine::GameObject*> framed;
};

inline bool Under(const engine::GameObject* object, const engine::GameObject* root) {
  for (const engine::Transform* at = object ? &object->transform() : nullptr; at; at = at->parent())
    if (&at->gameObject() == root) return true;
  return false;
}

inline std::string PathOf(const engine::GameObject* object) {
  std::string path;
  int depth = 0;
  for (const engine::Transform* at = object ? &object->transform() : nullptr; at && depth < 4;
       at = at->parent(), ++depth)
    path = at->gameObject().name + (path.empty() ? "" : "/" + path);
  return path;
}

// The orthographic camera in front that draws the object's layer.
inline const engine::Camera* CameraOf(const engine::GameObject& object) {
  const engine::Camera* best = nullptr;
  for (const engine::Camera* camera : engine::Cameras::All())
    if (camera->orthographic() && ((static_cast<uint32_t>(camera->cullingMask()) >> object.layer) & 1u) &&
        (!best || camera->depth() > best->depth()))
      best = camera;
  return best;
}

// The window box of a rectangle of the object's own plane, centred at `center`.
inline Box RectBox(const engine::GameObject& object, engine::Vector3 center, float width, float height) {
  const engine::Camera* camera = CameraOf(object);
  if (!camera) return {};
  Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (float sx : {-0.5f, 0.5f})
    for (float sy : {-0.5f, 0.5f}) {
      const engine::Vector3 world = object.transform().LocalToWorld(center + engine::Vector3{sx * width, sy * height, 0});
      const engine::Vector3 screen = camera->WorldToScreen(world);
      const int x = static_cast<int>(std::lround(screen.x));
      const int y = engine::Screen::height() - static_cast<int>(std::lround(screen.y));
      box.x0 = std::min(box.x0, x);
      box.x1 = std::max(box.x1, x);
      box.y0 = std::min(box.y0, y);
      box.y1 = std::max(box.y1, y);
    }
  return box;
}

class Check {
 public:
  Check(const std::vector<Item>& drawn, Scope scopeOf) : items(drawn), scope(std::move(scopeOf)) {}

  // Every fault found, one line each.
  std::vector<std::string> Faults() {
    faults.clear();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].kind != Item::Kind::Text || !InScope(items[i].object)) continue;
      CheckFrame(i);
      CheckNeighbours(i);
    }
    if (scope.front) CheckFront();
    for (const engine::GameObject* part : scope.framed) CheckFramed(part);
    return faults;
  }

 private:
  bool InScope(const engine::GameObject* object) const {
    if (scope.roots.empty()) return true;
    return std::any_of(scope.roots.begin(), scope.roots.end(),
                       [object](const engine::GameObject* root) { return Under(object, root); });
  }
  std::string Name(const Item& item) const {
    return item.kind == Item::Kind::Text ? "\"" + item.text + "\" (" + PathOf(item.object) + ")"
                                         : "the picture " + PathOf(item.object);
  }
  // The object's picture as drawn this frame, if it drew one.
  const Item* PictureOf(const engine::GameObject* object) const {
    for (const Item& item : items)
      if (item.kind == Item::Kind::Picture && item.object == object) return &item;
    return nullptr;
  }
  bool IsAncestor(const engine::GameObject* maybe, const engine::GameObject* of) const {
    return maybe != of && Under(of, maybe);
  }

  // Inside the nearest button or picture it stands on, and inside its own rect.
  void CheckFrame(size_t index) {
    const Item& item = items[index];
    const Box ink = BoxOf(item);
    // A cut text shows only part of itself. In a frame that scrolls what it
    // holds that is its scrolling, as long as the whole of it fits the frame.
    if (item.cut) {
      const engine::ClipArea* area = engine::ClipArea::Around(*item.object);
      const Box whole{item.wholeX0, item.wholeY0, item.wholeX1, item.wholeY1};
      const Box frame = area ? RectBox(area->gameObject(), {area->center.x, area->center.y, 0}, area->size.x,
                                       area->size.y)
                             : Box{};
      if (!area || whole.x1 - whole.x0 > frame.x1 - frame.x0 || whole.y1 - whole.y0 > frame.y1 - frame.y0)
        faults.push_back(Name(item) + " is cut off where it is drawn: " + ink.Text() + " of " + whole.Text());
    }
    if (const auto* rich = item.object->GetComponent<engine::RichTextLabel>();
        rich && rich->rectWidth() > 0 && rich->rectHeight() > 0) {
      const Box rect = RectBox(*item.object, {}, rich->rectWidth(), rich->rectHeight());
      if (!rect.Holds(ink, 0, 2))
        faults.push_back(Name(item) + " runs out of its text's rect: the ink " + ink.Text() + ", the rect " +
                         rect.Text());
    }
    for (const engine::Transform* at = &item.object->transform(); at; at = at->parent()) {
      const engine::GameObject& holder = at->gameObject();
      Box frame;
      const char* kind = nullptr;
      if (const auto* button = holder.GetComponent<engine::BoxCollider>(); button && &holder != item.object) {
        frame = RectBox(holder, button->center(), button->size().x, button->size().y);
        kind = "button";
      } else if (const Item* picture = PictureOf(&holder)) {
        frame = BoxOf(*picture);
        kind = "frame";
      }
      if (!kind) continue;
      // A caption beside its button or picture (a pin's name under it)
      // stands in the frame around both.
      if (!frame.Overlaps(ink)) continue;
      if (!frame.Holds(ink, 1, 0))
        faults.push_back(Name(item) + " spills out of its " + kind + " " + PathOf(&holder) + ": the ink " + ink.Text() +
                         ", the " + kind + " " + frame.Text());
      return;
    }
    const Box window{0, 0, engine::Screen::width(), engine::Screen::height()};
    if (!window.Holds(ink))
      faults.push_back(Name(item) + " runs off the window at " + ink.Text());
  }

  // No other text over it; no picture across it, but the pictures it stands
  // on (its own and those above it) and those wholly behind it.
  void CheckNeighbours(size_t index) {
    const Item& item = items[index];
    const Box ink = BoxOf(item);
    for (size_t j = 0; j < items.size(); ++j) {
      const Item& other = items[j];
      if (j == index || other.object == item.object || !ink.Overlaps(BoxOf(other))) continue;
      if (other.kind == Item::Kind::Text) {
        // Each pair once; a text of the screen behind a popup is not read.
        if ((j < index && InScope(other.object)) || !InScope(other.object)) continue;
        faults.push_back(Name(item) + " and " + Name(other) + " overlap: " + ink.Text() + " and " +
                         BoxOf(other).Text());
        continue;
      }
      if (IsAncestor(other.object, item.object)) continue;
      if (j < index && BoxOf(other).Holds(ink)) continue;
      if (!InScope(other.object) && !scope.roots.empty() && j < index) continue;
      faults.push_back(Name(item) + (j < index ? " crosses " : " is drawn under ") + Name(other) + ": " + ink.Text() +
                       " and " + BoxOf(other).Text());
    }
  }

  // Once the popup or window starts, nothing of the screen behind it comes
  // over any of it.
  void CheckFront() {
    size_t first = items.size();
    Box whole{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (size_t i = 0; i < items.size(); ++i)
      if (Under(items[i].object, scope.front)) {
        first = std::min(first, i);
        whole = {std::min(whole.x0, items[i].x0), std::min(whole.y0, items[i].y0), std::max(whole.x1, items[i].x1),
                 std::max(whole.y1, items[i].y1)};
      }
    if (first == items.size()) {
      faults.push_back(PathOf(scope.front) + " draws nothing");
      return;
    }
    for (size_t i = first + 1; i < items.size(); ++i) {
      const Item& item = items[i];
      if (Under(item.object, scope.front) || !whole.Overlaps(BoxOf(item))) continue;
      faults.push_back(Name(item) + " of the screen behind is drawn over " + PathOf(scope.front) + " at " +
                       BoxOf(item).Text());
    }
  }

  // The part's own picture, else the largest under it that does not cover
  // the whole window (a shade over the screen behind).
  const Item* FrameOf(const engine::GameObject* part) const {
    if (const Item* own = PictureOf(part)) return own;
    const Box window{0, 0, engine::Screen::width(), engine::Screen::height()};
    const Item* best = nullptr;
    int64_t bestArea = 0;
    for (const Item& item : items) {
      if (item.kind != Item::Kind::Picture || !Under(item.object, part) || BoxOf(item).Holds(window)) continue;
      const int64_t area = static_cast<int64_t>(item.x1 - item.x0) * (item.y1 - item.y0);
      if (area > bestArea) best = &item, bestArea = area;
    }
    return best;
  }

  void CheckFramed(const engine::GameObject* part) {
    const Item* picture = FrameOf(part);
    if (!picture) {
      faults.push_back(PathOf(part) + " shows no frame");
      return;
    }
    const Box frame = BoxOf(*picture);
    for (const Item& item : items) {
      if (&item == picture || !Under(item.object, part)) continue;
      const Box box = BoxOf(item);
      if (box.Holds(frame) || frame.Holds(box, 0, 1)) continue;
      faults.push_back(Name(item) + " sticks out of " + PathOf(part) + ": " + box.Text() + ", the frame " +
                       frame.Text());
    }
  }

  const std::vector<Item>& items;
  Scope scope;
  std::vector<std::string> faults;
};

}  // namespace drawn_text
