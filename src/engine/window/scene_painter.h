#pragma once
// Draws what the engine's presentation state shows, as a picture of the
// screen (Screen::width × Screen::height):
//   - each enabled camera on an active object, lower depth first, in its pixel
//     rect, cleared as its clear mode says, showing the objects on the layers
//     of its culling mask through its perspective or orthographic projection;
//   - mesh renderers as flat-shaded boxes of their bounds, in their material's
//     colour (lit by the enabled directional lights, or from the camera when
//     there are none); opaque ones first, with a depth buffer;
//   - then, back to front within each sorting order: see-through meshes,
//     sprite displays as quads (their texture's pixels when it has them, else
//     filled with their colour), 3D text labels and rich-text labels as text
//     through the TextDrawer, particle systems as points; sprites and text
//     under a clip area only inside its frame;
//   - last, the immediate-mode GUI's last pass: boxes and their labels.
// It only reads the state; nothing in the world changes. One pass over the
// world's objects per picture finds what to draw (text labels are plain
// components, in no frame list).

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/window/image.h"
#include "engine/window/raster.h"

namespace engine {

class Camera;
class GameObject;
class Light;
class MeshRenderer;
class ParticleSystem;
class RichTextLabel;
class SpriteDisplay;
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
  void DrawText(const View& view, const TextLabel& label);
  void DrawRichText(const View& view, const RichTextLabel& label);
  void DrawParticles(const View& view, const ParticleSystem& system);
  // Narrows inside to every clip area on the object and above it; false when
  // nothing is left.
  bool ClipOf(const View& view, const GameObject& object, PixelClip& inside) const;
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
  std::vector<Vector4> scratchClip, scratchOut;
  std::vector<Vector3> scratchUv, scratchUvOut;
};

}  // namespace engine
