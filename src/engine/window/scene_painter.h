#pragma once
// Draws what the engine's presentation state shows, as a picture of the
// screen (Screen::width × Screen::height):
//   - each enabled camera on an active object, lower depth first, in its pixel
//     rect, cleared as its clear mode says, showing the objects on the layers
//     of its culling mask through its perspective or orthographic projection;
//   - mesh renderers as flat-shaded boxes of their bounds, in their material's
//     colour (lit by the enabled directional lights, or from the camera when
//     there are none); opaque ones first, with a depth buffer; a box whose
//     material carries a decal with pixels ("_DecalTex", placed by "_Vector"
//     as decal_face.h reads it, in the colour "_Color1") shows it over its two
//     sides across its local x;
//   - then, back to front within each sorting order: see-through meshes,
//     sprite displays as quads (their texture's pixels when it has them, else
//     filled with their colour), 3D text labels (one on a surface narrowed as
//     its plane turns away, and not drawn from behind) and rich-text labels as text
//     through the TextDrawer (rich text in runs of one colour and size, each
//     from its first character's place in the label's layout), particle
//     systems as points; sprites and text under a clip area only inside its
//     frame, and on the kept side of a cut-off their material sets:
//     "_CutoffX" (a world x: only what lies right of it) and "_CutoffY" (a
//     world y: only what lies above it, or below it when the material's
//     "_CutoffBelow" is 1);
//   - last, the immediate-mode GUI's last pass: boxes and their labels.
// It only reads the state; nothing in the world changes. One pass over the
// world's objects per picture finds what to draw (text labels are plain
// components, in no frame list).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/assets/texture.h"
#include "engine/window/image.h"
#include "engine/window/raster.h"

namespace engine {

class Camera;
class GameObject;
class Light;
class MeshRenderer;
class ParticleSystem;
class RichTextLabel;
class Component;
class SpriteDisplay;
struct Texture;
class TextDrawer;
class TextLabel;

class ScenePainter {
 public:
  // Text is left out when text is null or has no font.
  explicit ScenePainter(TextDrawer* text = nullptr);
  ~ScenePainter();
  ScenePainter(const ScenePainter&) = delete;
  ScenePainter& operator=(const ScenePainter&) = delete;

  // Draws the current state; the picture stays valid until the next Paint.
  const Image& Paint();
  const Image& picture() const { return frame; }

  // What the last Paint drew (each item counted once per camera that drew it).
  struct Counts {
    int cameras = 0;
    int boxes = 0;
    int sprites = 0;
    int texts = 0;
    int particleSystems = 0;
    int guiControls = 0;
  };
  const Counts& counts() const { return drawn; }

  // Where the last Paint put each text and picture, kept while asked for (the
  // screen tests look at every one of them): one entry per run of a text
  // (one line's stretch in one colour and size) and per sprite, in drawing
  // order, in image pixels, half-open. A text's box is its ink; a picture's
  // the box of its texels that are not fully transparent (its whole quad
  // without a texture). What left nothing in view is not listed.
  struct DrawnItem {
    enum class Kind { Text, Picture };
    Kind kind = Kind::Text;
    const GameObject* object = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Part of it fell outside what it was drawn in: the view, a clip area's
    // frame or a cut-off; then the whole of it, had nothing cut it.
    bool cut = false;
    int wholeX0 = 0, wholeY0 = 0, wholeX1 = 0, wholeY1 = 0;
    std::string text;  // the run's characters (texts only)
  };
  void KeepDrawnItems(bool keep);
  const std::vector<DrawnItem>& drawnItems() const { return items; }

  // World units of the text label's line at its font size and scale 1.
  static constexpr float kTextUnitsPerPoint = 0.1f;
  // Shown when no camera draws.
  static constexpr const char* kNoCameraText = "no camera";

 private:
  struct View;
  struct Item;
  // Half-open pixel bounds, as Raster::SetClip takes them.
  struct PixelClip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  void Gather();
  void DrawCamera(const Camera& camera);
  void DrawBox(const View& view, const MeshRenderer& renderer, Color color);
  void DrawSprite(const View& view, const SpriteDisplay& sprite);
  // The decal picture of the renderer's material laid out for a side, and its
  // colour; null when it shows none.
  const Texture* DecalOf(const MeshRenderer& renderer, Color& tint);
  void DrawText(const View& view, const TextLabel& label);
  void DrawRichText(const View& view, const RichTextLabel& label);
  void DrawParticles(const View& view, const ParticleSystem& system);
  // Narrows inside to every clip area on the object and above it; false when
  // nothing is left.
  bool ClipOf(const View& view, const GameObject& object, PixelClip& inside) const;
  // Narrows inside to the kept side of the cut-offs the item's material sets;
  // false when nothing is left.
  bool CutoffOf(const View& view, const Component& item, PixelClip& inside) const;
  // Lists what was just drawn over that box (clipped by the raster's clip).
  void Record(DrawnItem::Kind kind, float x0, float y0, float x1, float y1, std::string_view words = {});
  // The part of the region (fractions of it, t up from its bottom) whose
  // texels are not fully transparent; false when none is.
  bool OpaquePart(const std::shared_ptr<Texture>& texture, const Rect& region, float& s0, float& t0, float& s1, float& t1);
  void DrawGUI();
  void DrawNoCamera();
  // A convex polygon in clip space, clipped to the view and filled.
  void FillPolygon(const View& view, std::vector<Vector4>& clip, std::vector<Vector3>& uv, const RasterPaint& paint);
  void DrawTextLine(const char* text, float x, float y, int size, Color color);

  TextDrawer* text;
  Image frame;
  Raster raster;
  Counts drawn;

  std::vector<MeshRenderer*> meshes;
  std::vector<SpriteDisplay*> sprites;
  std::vector<TextLabel*> labels;
  std::vector<RichTextLabel*> richLabels;
  std::vector<ParticleSystem*> particles;
  std::vector<Light*> lights;
  bool anyClipArea = false;

  bool keepItems = false;
  std::vector<DrawnItem> items;
  const GameObject* drawing = nullptr;  // the object of the item being drawn
  struct OpaqueEntry {
    std::weak_ptr<Texture> texture;
    bool any = false;
    float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
  };
  std::map<std::tuple<const Texture*, float, float, float, float>, OpaqueEntry> opaqueParts;
  struct DecalEntry {
    std::weak_ptr<Texture> source;
    Texture placed;
  };
  std::map<std::tuple<const Texture*, float, float, float, float>, DecalEntry> decalFaces;
  std::vector<Vector4> scratchClip, scratchOut;
  std::vector<Vector3> scratchUv, scratchUvOut;
};

}  // namespace engine
