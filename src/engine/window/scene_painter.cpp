/*
 * Renders the world into an Image on the CPU. Paint sizes the frame, has Gather collect the
 * visible components, runs DrawCamera for each camera from lowest depth to highest, and ends with
 * the GUI. DrawCamera builds a View, draws opaque boxes at once with depth writes, and queues
 * see-through boxes, sprites, texts and particles, which are sorted and then drawn with the depth
 * test but no depth writes. The raster's clip, the gathered lists, the scratch vectors and the
 * object being drawn are shared between these steps, so their order matters.
 */
#include "engine/window/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/input/gui.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/render/clip_area.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/window/decal_face.h"
#include "engine/window/text_drawer.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr int kGuiFontSize = 14;
// Caps the squares drawn per system, so one with 5000 live particles costs no more than one with
// 1000.
constexpr int kMaxPointsPerSystem = 1000;
// U+FFFC, Unicode's object replacement character, holds the place of a sprite inside text.
// DrawText puts a space there; DrawRichText ends the run and draws no glyph for it.
constexpr char32_t kInlineSprite = 0xFFFC;
constexpr std::string_view kCutoffX = "_CutoffX";
constexpr std::string_view kCutoffY = "_CutoffY";
constexpr std::string_view kCutoffBelow = "_CutoffBelow";
// A paint material's decal, its placement and its colour.
constexpr std::string_view kDecalTexture = "_DecalTex";
constexpr std::string_view kDecalPlacement = "_Vector";
constexpr std::string_view kDecalColor = "_Color1";
// The texels a decal gets across a box's side and up it.
constexpr int kDecalFaceWidth = 512;
constexpr int kDecalFaceHeight = 64;
// A rich text's runs stand on one baseline this far (in its font size) over
// their line's bottom.
constexpr float kRichBaseline = 0.2f;

// The range test guards the shift, which is undefined for counts outside 0..31; an object on such
// a layer is shown by no camera. The mask is made unsigned so that bit 31 is handled like the
// others.
bool OnLayer(int32_t mask, int layer) { return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u); }

Vector4 Mul(const Matrix4x4& m, Vector3 p) { return m * Vector4{p.x, p.y, p.z, 1}; }

ByteColor ToBytes(Color c) { return c.ToByteColor(); }

// A renderer without a material counts as white, which leaves a colour multiplied by it unchanged.
Color MaterialColor(const Renderer& renderer) {
  const auto material = renderer.sharedMaterial();
  return material ? material->color() : Color::White();
}

// A sprite's material may brighten it ("_ColorAmp", 1 unchanged), as a
// pressed menu button does; the colour stays within white.
constexpr std::string_view kColorAmp = "_ColorAmp";
Color Brightened(Color color, const Renderer& renderer) {
  const auto material = renderer.sharedMaterial();
  if (!material || !material->HasProperty(kColorAmp)) return color;
  const float amp = material->GetFloat(kColorAmp);
  // Scaling stops at 1 and alpha is left alone: with an amp of 1.5, red 0.5 becomes 0.75 and red
  // 0.8 is held at 1.
  const auto channel = [amp](float value) { return std::clamp(value * amp, 0.0f, 1.0f); };
  return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// A picture's material may grey it (0 full colour, 1 grey): "_GrayscaleFactor"
// on a sprite, "_Grayscale" on a model; the larger counts.
constexpr std::string_view kGrayscaleFactor = "_GrayscaleFactor";
constexpr std::string_view kGrayscale = "_Grayscale";
Color Greyed(Color color, const Renderer& renderer) {
  const auto material = renderer.sharedMaterial();
  if (!material) return color;
  float amount = 0;
  for (std::string_view property : {kGrayscaleFactor, kGrayscale})
    if (material->HasProperty(property)) amount = std::max(amount, material->GetFloat(property));
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return color;
  // The weights sum to 1, so a grey or white colour keeps its value. Pure red at amount 0.5 has a
  // grey of 0.3, so red falls to 0.65 while green and blue rise to 0.15.
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  const auto mix = [amount, grey](float value) { return value + (grey - value) * amount; };
  return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

// A stable scatter of particle number `serial` of a system: a direction and
// how far along it (0..1).
Vector3 Scatter(uint64_t seed, uint64_t serial, float& along) {
  // The result depends on seed and serial alone, so a particle keeps its place from frame to frame
  // without being stored. Each next() stirs h further, and z, angle and along take its values in
  // turn; changing the order of the calls would move every particle.
  uint64_t h = (seed * 0x9E3779B97F4A7C15ull) ^ (serial + 0x632BE59BD9B4E019ull);
  auto next = [&h] {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
  };
  // An even height plus an even angle spreads directions evenly over the sphere. The radius
  // follows from z so that the vector has length 1: z = 0.6 gives r = 0.8.
  const float z = next() * 2 - 1;
  const float angle = next() * 6.2831853f;
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  along = next();
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// True, with the colour, when every texel of the texture is the same.
bool OneColour(const Texture& texture, ByteColor& colour) {
  // An empty texture has no colour to report, and front() may not be called on an empty vector.
  // The scan below stops at the first texel that differs, so the full cost falls on pictures that
  // are plain or nearly so.
  if (texture.pixels.empty()) return false;
  colour = texture.pixels.front();
  for (const ByteColor& texel : texture.pixels)
    if (!(texel == colour)) return false;
  return true;
}

}  // namespace

// What DrawCamera works out once per camera and hands to the drawing methods. The float rectangle
// places points exactly, with y down; clip is the same rectangle rounded to whole pixels.
struct ScenePainter::View {
  const Camera* camera = nullptr;
  Matrix4x4 viewProjection;
  Vector3 position;
  Vector3 forward;
  bool ortho = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the camera's rect in image pixels
  int32_t mask = -1;
  float unitScale = 1;  // pixels per world unit: ortho as is, perspective at distance 1
  PixelClip clip;       // the camera's rect, as the raster clips to it

  // Image position, depth and distance along the view of a world point; false
  // when it lies outside the near..far range.
  bool Project(Vector3 world, float& x, float& y, float& z, float& viewZ) const {
    const Vector4 clip = Mul(viewProjection, world);
    // w is tested before the divisions below: in perspective a point at or behind the eye has a w
    // of 0 or less and would divide by zero or come out mirrored. Only the depth range is tested,
    // so a point off to the side still succeeds, with coordinates outside the rectangle.
    if (!(clip.w > 1e-6f) || clip.z < -clip.w || clip.z > clip.w) return false;
    x = x0 + (clip.x / clip.w + 1) * 0.5f * (x1 - x0);
    // Clip space has y up and the image y down, so the height is taken off the bottom edge. With
    // y0 = 0 and y1 = 100, a ratio of 0.5 gives 100 - 0.75 * 100 = 25.
    y = y1 - (clip.y / clip.w + 1) * 0.5f * (y1 - y0);
    z = clip.z / clip.w;
    viewZ = Vector3::Dot(world - position, forward);
    return true;
  }
  // In perspective a world unit shrinks with distance: a unitScale of 500 gives 50 pixels at
  // distance 10. The floor on viewZ keeps the division finite.
  float PixelsPerUnit(float viewZ) const { return ortho ? unitScale : unitScale / std::max(viewZ, 1e-4f); }
  float ViewDepth(Vector3 world) const { return Vector3::Dot(world - position, forward); }
};

// One queued draw with the keys it is sorted by. It borrows its component and lives no longer than
// the DrawCamera call that queued it. Kinds other than Box leave color at its default and work
// theirs out when drawn.
struct ScenePainter::Item {
  enum Kind { Box, Sprite, Text, RichText, Particles } kind;
  const void* what;
  int order;
  float viewZ;
  uint64_t creation;
  Color color;  // see-through boxes
};

// The raster keeps a pointer to frame, so frame must stay at one address for as long as the raster
// is used. The text drawer may be null; the methods that draw text test it first.
ScenePainter::ScenePainter(TextDrawer* textDrawer) : text(textDrawer), raster(frame) {}

ScenePainter::~ScenePainter() = default;

// Fills the lists once per Paint for all cameras to share; layers are not tested here because each
// camera has its own mask. The chain of casts stops at the first match, so a component enters one
// list at most. The lists hold borrowed pointers and are rebuilt on each call.
void ScenePainter::Gather() {
  meshes.clear();
  sprites.clear();
  labels.clear();
  richLabels.clear();
  particles.clear();
  lights.clear();
  anyClipArea = false;
  for (const auto& object : World::Objects()) {
    if (!object->IsAlive() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->Components()) {
      Component* c = component.get();
      if (!c->IsAlive()) continue;
      if (auto* area = dynamic_cast<ClipArea*>(c)) {
        // Lets DrawCamera skip the climb through the parents in ClipOf when no frame is enabled
        // anywhere.
        anyClipArea = anyClipArea || area->enabled();
      } else if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
        if (mesh->isVisible()) meshes.push_back(mesh);
      } else if (auto* sprite = dynamic_cast<SpriteDisplay*>(c)) {
        if (sprite->isVisible()) sprites.push_back(sprite);
      } else if (auto* label = dynamic_cast<TextLabel*>(c)) {
        if (!label->text().empty()) labels.push_back(label);
      } else if (auto* rich = dynamic_cast<RichTextLabel*>(c)) {
        if (rich->enabled() && !rich->text().empty()) richLabels.push_back(rich);
      } else if (auto* system = dynamic_cast<ParticleSystem*>(c)) {
        if (system->enabled() && system->particleCount() > 0) {
          // A system without a ParticleRenderer is still drawn; one whose renderer is disabled is
          // not.
          const auto* look = object->GetComponent<ParticleRenderer>();
          if (!look || look->enabled()) particles.push_back(system);
        }
      } else if (auto* light = dynamic_cast<Light*>(c)) {
        if (light->enabled() && light->type() == LightType::Directional) lights.push_back(light);
      }
    }
  }
}

const Image& ScenePainter::Paint() {
  const int w = Screen::width(), h = Screen::height();
  // The raster's depth buffer has one value per pixel, so a new size must go through Retarget,
  // which rebuilds it. Without that call, drawing would index depth values by the wrong width.
  if (frame.width != w || frame.height != h) {
    frame = Image(w, h);
    raster.Retarget(frame);
  }
  drawn = {};
  items.clear();
  raster.ResetClip();
  Gather();

  std::vector<Camera*> cameras = Cameras::All();
  // Lower depths are painted first so that higher ones land on top; cameras of equal depth keep
  // the order of Cameras::All.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  // What no camera clears is black; the first camera usually clears it all.
  const bool firstClearsAll = !cameras.empty() && cameras[0]->rect() == Rect{0, 0, 1, 1} &&
                              (cameras[0]->clearMode() == CameraClear::SolidColor ||
                               cameras[0]->clearMode() == CameraClear::Skybox);
  // The fill is skipped when the first camera covers the whole screen and clears colour, as it
  // would be painted over at once. A first camera that clears depth only, or fills just part of
  // the screen, gets black beneath it.
  if (!firstClearsAll) raster.ClearColor({0, 0, 0, 255});
  for (const Camera* camera : cameras) DrawCamera(*camera);
  // A camera leaves its own rectangle as the clip; without this reset the GUI would be cut to the
  // last camera's part of the image.
  raster.ResetClip();
  if (cameras.empty()) DrawNoCamera();
  DrawGUI();
  if (text) text->EndFrame();
  return frame;
}

void ScenePainter::DrawCamera(const Camera& camera) {
  const Rect pixels = camera.pixelRect();
  const float height = static_cast<float>(frame.height);
  View view;
  view.camera = &camera;
  view.x0 = pixels.x;
  view.x1 = pixels.x + pixels.width;
  // pixelRect counts y up from the bottom, the image down from the top. In a frame 720 high, a
  // rect with y 0 and height 360 gives y0 = 360 and y1 = 720, the lower half.
  view.y0 = height - (pixels.y + pixels.height);
  view.y1 = height - pixels.y;
  // The negated comparisons turn away NaN sizes as well as rectangles under one pixel.
  if (!(view.x1 - view.x0 >= 1) || !(view.y1 - view.y0 >= 1)) return;
  ++drawn.cameras;
  // Mul puts the point on the right of the matrix, so the camera matrix applies first and the
  // projection second.
  view.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  view.position = camera.transform().position();
  view.forward = camera.transform().forward();
  view.ortho = camera.orthographic();
  view.mask = camera.cullingMask();
  const float rectHeight = view.y1 - view.y0;
  // Orthographic: the height spans twice orthographicSize, so 720 pixels at size 5 make 72 per
  // unit. Perspective: the same height at a 60 degree field of view gives 360 / tan(30°), about
  // 624 pixels per unit at distance 1.
  view.unitScale = view.ortho ? rectHeight / (2 * std::max(camera.orthographicSize(), 1e-6f))
                              : rectHeight / (2 * std::tan(camera.fieldOfView() * math::kDeg2Rad * 0.5f));

  view.clip = {static_cast<int>(std::lround(view.x0)), static_cast<int>(std::lround(view.y0)),
               static_cast<int>(std::lround(view.x1)), static_cast<int>(std::lround(view.y1))};
  // Set before the clears, which fill only the clip: a camera on half of the screen must not wipe
  // the other half.
  raster.SetClip(view.clip.x0, view.clip.y0, view.clip.x1, view.clip.y1);
  switch (camera.clearMode()) {
    case CameraClear::Skybox:
    case CameraClear::SolidColor: {
      // Skybox shares this branch and shows as the plain background colour. Alpha is forced to 1
      // so that the frame stays opaque whatever the camera holds.
      Color background = camera.backgroundColor();
      background.a = 1;
      raster.ClearColor(ToBytes(background));
      raster.ClearDepth();
      break;
    }
    case CameraClear::DepthOnly:
      raster.ClearDepth();
      break;
    case CameraClear::Nothing:
      break;
  }

  std::vector<Item> later;
  for (const MeshRenderer* mesh : meshes) {
    if (!OnLayer(view.mask, mesh->gameObject().layer)) continue;
    const Color color = Greyed(MaterialColor(*mesh), *mesh);
    // Opaque boxes can be drawn in any order, as the depth buffer settles which is in front.
    // See-through ones wait until all opaque ones are down, since blending needs what lies behind
    // them. Alpha 0 is dropped here.
    if (color.a >= 1) {
      DrawBox(view, *mesh, color);
    } else if (color.a > 0) {
      // The box's own centre in the world: the middle of its world bounds, for one transform instead of eight.
      const Vector3 center = mesh->transform().LocalToWorld(mesh->LocalBounds().center);
      later.push_back({Item::Box, mesh, mesh->sortingOrder(), view.ViewDepth(center), mesh->gameObject().CreationOrder(),
                       color});
    }
  }
  for (const SpriteDisplay* sprite : sprites)
    if (OnLayer(view.mask, sprite->gameObject().layer))
      later.push_back({Item::Sprite, sprite, sprite->sortingOrder(), view.ViewDepth(sprite->transform().position()),
                       sprite->gameObject().CreationOrder(), {}});
  for (const TextLabel* label : labels)
    if (OnLayer(view.mask, label->gameObject().layer)) {
      // A label need not have a Renderer beside it; without one its sorting order is 0.
      const auto* renderer = label->GetComponent<Renderer>();
      later.push_back({Item::Text, label, renderer ? renderer->sortingOrder() : 0,
                       view.ViewDepth(label->transform().position()), label->gameObject().CreationOrder(), {}});
    }
  for (const RichTextLabel* label : richLabels)
    if (OnLayer(view.mask, label->gameObject().layer)) {
      const auto* renderer = label->GetComponent<Renderer>();
      later.push_back({Item::RichText, label, renderer ? renderer->sortingOrder() : 0,
                       view.ViewDepth(label->transform().position()), label->gameObject().CreationOrder(), {}});
    }
  for (const ParticleSystem* system : particles)
    if (OnLayer(view.mask, system->gameObject().layer)) {
      const auto* renderer = system->GetComponent<ParticleRenderer>();
      later.push_back({Item::Particles, system, renderer ? renderer->sortingOrder() : 0,
                       view.ViewDepth(system->transform().position()), system->gameObject().CreationOrder(), {}});
    }
  // Lower sorting orders first; within one, the farthest first; ties in creation order.
  std::stable_sort(later.begin(), later.end(), [](const Item& a, const Item& b) {
    // Sorting order outranks distance: items of order 0 at distances 5 and 9 and one of order 1 at
    // distance 20 are drawn as 9, 5, 20.
    if (a.order != b.order) return a.order < b.order;
    if (a.viewZ != b.viewZ) return a.viewZ > b.viewZ;
    return a.creation < b.creation;
  });
  for (const Item& item : later) {
    // Boxes and particles leave component null, which exempts them from frames, cut-offs and
    // recording.
    const bool flat = item.kind != Item::Box && item.kind != Item::Particles;
    const Component* component = flat ? static_cast<const Component*>(item.what) : nullptr;
    // Inside the frames it hangs under and its cut-offs, if any; nothing when
    // they leave no room.
    PixelClip inside = view.clip;
    // The frames narrow inside first and the cut-offs narrow it further, so the item is drawn in
    // the overlap of them all.
    if (component && anyClipArea && !ClipOf(view, component->gameObject(), inside)) continue;
    if (component && !CutoffOf(view, *component, inside)) continue;
    const bool framed = component && !(inside.x0 == view.clip.x0 && inside.y0 == view.clip.y0 &&
                                       inside.x1 == view.clip.x1 && inside.y1 == view.clip.y1);
    if (framed) raster.SetClip(inside.x0, inside.y0, inside.x1, inside.y1);
    drawing = component ? &component->gameObject() : nullptr;
    switch (item.kind) {
      case Item::Box:
        DrawBox(view, *static_cast<const MeshRenderer*>(item.what), item.color);
        break;
      case Item::Sprite:
        DrawSprite(view, *static_cast<const SpriteDisplay*>(item.what));
        break;
      case Item::Text:
        DrawText(view, *static_cast<const TextLabel*>(item.what));
        break;
      case Item::RichText:
        DrawRichText(view, *static_cast<const RichTextLabel*>(item.what));
        break;
      case Item::Particles:
        DrawParticles(view, *static_cast<const ParticleSystem*>(item.what));
        break;
    }
    // Puts the camera's clip back, since the next item sets one only if it is framed itself.
    if (framed) raster.SetClip(view.clip.x0, view.clip.y0, view.clip.x1, view.clip.y1);
  }
  drawing = nullptr;
}

// Narrows inside to what the material's cut-off lines leave, and returns false when nothing
// remains. The limits are world coordinates, so each line is placed at the item's own position
// along the other axes. An item without a material or cut-off property keeps its clip and returns
// true.
bool ScenePainter::CutoffOf(const View& view, const Component& item, PixelClip& inside) const {
  const Renderer* renderer = dynamic_cast<const Renderer*>(&item);
  if (!renderer) renderer = item.GetComponent<Renderer>();
  const auto material = renderer ? renderer->sharedMaterial() : nullptr;
  if (!material) return true;
  const bool cutX = material->HasProperty(kCutoffX), cutY = material->HasProperty(kCutoffY);
  if (!cutX && !cutY) return true;
  const Vector3 at = item.transform().position();
  // Where the line crosses the view, and which way the kept side lies there.
  const auto edge = [&view](Vector3 on, Vector3 kept, float& lineX, float& lineY, float& keptX, float& keptY) {
    // Projects a point on the line and one a unit into the kept side; comparing the two shows
    // which side of the screen survives, even when the camera looks from behind. If either cannot
    // be projected, that cut is left out.
    float z = 0, viewZ = 0;
    return view.Project(on, lineX, lineY, z, viewZ) && view.Project(kept, keptX, keptY, z, viewZ);
  };
  float lx = 0, ly = 0, kx = 0, ky = 0;
  if (cutX) {
    const float x = material->GetFloat(kCutoffX);
    if (edge({x, at.y, at.z}, {x + 1, at.y, at.z}, lx, ly, kx, ky)) {
      const int line = static_cast<int>(std::lround(lx));
      // With the line at pixel 300 and the kept point at 340, x0 rises to 300. Seen from behind,
      // the kept point may land at 260, and x1 falls to 300 instead.
      if (kx >= lx)
        inside.x0 = std::max(inside.x0, line);
      else
        inside.x1 = std::min(inside.x1, line);
    }
  }
  if (cutY) {
    const float y = material->GetFloat(kCutoffY);
    // The part above the line is kept unless _CutoffBelow is exactly 1. Up in the world is usually
    // a smaller y in the image, so keeping the upper part usually lowers y1.
    const float way = material->GetFloat(kCutoffBelow) == 1 ? -1.0f : 1.0f;
    if (edge({at.x, y, at.z}, {at.x, y + way, at.z}, lx, ly, kx, ky)) {
      const int line = static_cast<int>(std::lround(ly));
      if (ky >= ly)
        inside.y0 = std::max(inside.y0, line);
      else
        inside.y1 = std::min(inside.y1, line);
    }
  }
  return inside.x0 < inside.x1 && inside.y0 < inside.y1;
}

// Drops whatever was recorded, also when the setting stays the same, so there is nothing to read
// until the next Paint.
void ScenePainter::KeepDrawnItems(bool keep) {
  keepItems = keep;
  items.clear();
}

// Notes the screen box of what is being drawn, grown outwards to whole pixels so that partly
// covered ones count. It is cut to the raster's present clip, so callers must record while the
// item's own clip is still set. Nothing is noted when recording is off, no object is current, or
// the box is empty before or after the cut.
void ScenePainter::Record(DrawnItem::Kind kind, float x0, float y0, float x1, float y1, std::string_view words) {
  if (!keepItems || !drawing) return;
  const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
  const int ix1 = static_cast<int>(std::ceil(x1)), iy1 = static_cast<int>(std::ceil(y1));
  if (ix1 <= ix0 || iy1 <= iy0) return;
  int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
  raster.GetClip(cx0, cy0, cx1, cy1);
  DrawnItem item;
  item.kind = kind;
  item.object = drawing;
  item.x0 = std::max(ix0, cx0);
  item.y0 = std::max(iy0, cy0);
  item.x1 = std::min(ix1, cx1);
  item.y1 = std::min(iy1, cy1);
  if (item.x1 <= item.x0 || item.y1 <= item.y0) return;
  // A box from 10 to 50 under a clip from 0 to 40 is kept as 10 to 40 with cut set, while wholeX1
  // still holds 50.
  item.cut = item.x0 != ix0 || item.y0 != iy0 || item.x1 != ix1 || item.y1 != iy1;
  item.wholeX0 = ix0, item.wholeY0 = iy0, item.wholeX1 = ix1, item.wholeY1 = iy1;
  item.text = std::string(words);
  items.push_back(std::move(item));
}

// Finds the box of texels with alpha above 0 inside region and gives it as fractions of the
// region, t counting up from the bottom. The scan visits every texel of the region, so its result
// is cached per texture and region. False means nothing is visible, and the fractions then say
// nothing.
bool ScenePainter::OpaquePart(const std::shared_ptr<Texture>& texture, const Rect& region, float& s0, float& t0,
                              float& s1, float& t1) {
  OpaqueEntry& entry = opaqueParts[{texture.get(), region.x, region.y, region.width, region.height}];
  // A new texture may get the address of a freed one, so a matching key is not enough. The stored
  // reference then no longer locks to this texture and the entry is rebuilt; a brand-new entry
  // fails the test in the same way.
  if (entry.texture.lock() != texture) {
    entry = {texture};
    const int w = texture->width, h = texture->height;
    const int rx0 = std::clamp(static_cast<int>(std::lround(region.x)), 0, w);
    const int rx1 = std::clamp(static_cast<int>(std::lround(region.x + region.width)), rx0, w);
    // Regions count up from the bottom; texel rows down from the top.
    const int ry0 = std::clamp(h - static_cast<int>(std::lround(region.y + region.height)), 0, h);
    const int ry1 = std::clamp(h - static_cast<int>(std::lround(region.y)), ry0, h);
    // The box starts inside out, so the first visible texel sets all four sides. If there is none,
    // ox1 never passes ox0 and any stays false.
    int ox0 = rx1, oy0 = ry1, ox1 = rx0, oy1 = ry0;
    for (int y = ry0; y < ry1; ++y)
      for (int x = rx0; x < rx1; ++x)
        if (texture->pixels[static_cast<size_t>(y) * w + x].a > 0) {
          ox0 = std::min(ox0, x);
          ox1 = std::max(ox1, x + 1);
          oy0 = std::min(oy0, y);
          oy1 = std::max(oy1, y + 1);
        }
    entry.any = ox1 > ox0 && region.width > 0 && region.height > 0;
    if (entry.any) {
      // Visible columns 8 to 23 of a region 32 wide at x = 0 give ox0 = 8 and ox1 = 24, hence s0 =
      // 0.25 and s1 = 0.75. For t the rows are turned over, so the lowest visible row decides t0.
      entry.s0 = (ox0 - region.x) / region.width;
      entry.s1 = (ox1 - region.x) / region.width;
      entry.t0 = (static_cast<float>(h - oy1) - region.y) / region.height;
      entry.t1 = (static_cast<float>(h - oy0) - region.y) / region.height;
    }
  }
  s0 = entry.s0, t0 = entry.t0, s1 = entry.s1, t1 = entry.t1;
  return entry.any;
}

// Climbs from the object itself to the root and cuts inside to each enabled ClipArea on the way,
// so nested frames overlap. The four corners become an upright screen box, so a tilted frame cuts
// by its bounding box and not by its slanted edges. False means no pixel is left.
bool ScenePainter::ClipOf(const View& view, const GameObject& object, PixelClip& inside) const {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    const ClipArea* area = at->gameObject().GetComponent<ClipArea>();
    if (!area || !area->enabled()) continue;
    Vector3 corners[4];
    area->WorldCorners(corners);
    float lx = 0, ly = 0, hx = 0, hy = 0;
    bool projected = true;
    for (int k = 0; k < 4 && projected; ++k) {
      float x = 0, y = 0, z = 0, viewZ = 0;
      projected = view.Project(corners[k], x, y, z, viewZ);
      if (!projected) break;
      if (k == 0) {
        lx = hx = x;
        ly = hy = y;
      } else {
        lx = std::min(lx, x);
        hx = std::max(hx, x);
        ly = std::min(ly, y);
        hy = std::max(hy, y);
      }
    }
    // A frame the view cannot place hides nothing.
    if (!projected) continue;
    inside.x0 = std::max(inside.x0, static_cast<int>(std::lround(lx)));
    inside.y0 = std::max(inside.y0, static_cast<int>(std::lround(ly)));
    inside.x1 = std::min(inside.x1, static_cast<int>(std::lround(hx)));
    inside.y1 = std::min(inside.y1, static_cast<int>(std::lround(hy)));
  }
  return inside.x0 < inside.x1 && inside.y0 < inside.y1;
}

// Clips a convex polygon in clip space and draws what is left. clip and uv run in step, one entry
// per corner, and both are overwritten. Clipping must come before the division by w, which has no
// meaning for corners behind the eye. The results are swapped with scratchOut and scratchUvOut, so
// callers must not pass those two in.
void ScenePainter::FillPolygon(const View& view, std::vector<Vector4>& clip, std::vector<Vector3>& uv,
                               const RasterPaint& paint) {
  // Sutherland-Hodgman against the six planes of the clip volume.
  auto distance = [](const Vector4& p, int plane) {
    // Each value is 0 on its plane and positive inside: w + x >= 0 says the same as x / w >= -1
    // when w is positive, without dividing.
    switch (plane) {
      case 0: return p.w + p.x;
      case 1: return p.w - p.x;
      case 2: return p.w + p.y;
      case 3: return p.w - p.y;
      case 4: return p.w + p.z;
      default: return p.w - p.z;
    }
  };
  for (int plane = 0; plane < 6 && clip.size() >= 3; ++plane) {
    scratchOut.clear();
    scratchUvOut.clear();
    for (size_t i = 0; i < clip.size(); ++i) {
      const size_t j = (i + 1) % clip.size();
      const float di = distance(clip[i], plane), dj = distance(clip[j], plane);
      if (di >= 0) {
        scratchOut.push_back(clip[i]);
        scratchUvOut.push_back(uv[i]);
      }
      // The edge crosses the plane when its ends lie on different sides, so di - dj cannot be 0.
      // With di = 3 and dj = -1, t is 3 / 4: the new corner sits three quarters of the way to j,
      // where the distance is 0.
      if ((di >= 0) != (dj >= 0)) {
        const float t = di / (di - dj);
        const Vector4& a = clip[i];
        const Vector4& b = clip[j];
        scratchOut.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t});
        scratchUvOut.push_back(Vector3::LerpUnclamped(uv[i], uv[j], t));
      }
    }
    clip.swap(scratchOut);
    uv.swap(scratchUvOut);
  }
  if (clip.size() < 3) return;
  auto toRaster = [&view](const Vector4& p, const Vector3& t) {
    RasterVertex v;
    // invW travels with the corner because the raster needs it to keep texture coordinates right
    // in perspective.
    v.invW = 1 / p.w;
    v.x = view.x0 + (p.x * v.invW + 1) * 0.5f * (view.x1 - view.x0);
    v.y = view.y1 - (p.y * v.invW + 1) * 0.5f * (view.y1 - view.y0);
    v.z = p.z * v.invW;
    v.u = t.x;
    v.v = t.y;
    return v;
  };
  const RasterVertex first = toRaster(clip[0], uv[0]);
  RasterVertex previous = toRaster(clip[1], uv[1]);
  // A fan around corner 0: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. This works
  // because clipping a convex polygon leaves it convex.
  for (size_t i = 2; i < clip.size(); ++i) {
    const RasterVertex next = toRaster(clip[i], uv[i]);
    raster.FillTriangle(first, previous, next, paint);
    previous = next;
  }
}

// Draws the renderer's local bounds as a box with one shade per face. Bits 0, 1 and 2 of a
// corner's number give its side along local x, y and z; kFaces and the decal's coordinates both
// rely on that numbering. A see-through box tests depth but does not write it, so it hides nothing
// drawn later.
void ScenePainter::DrawBox(const View& view, const MeshRenderer& renderer, Color color) {
  const Bounds local = renderer.LocalBounds();
  const Transform& transform = renderer.transform();
  // The object's pose once (each read walks its parents), then each corner in
  // the world and in clip space once, shared by the three faces that meet there.
  const Vector3 origin = transform.position();
  const Quaternion turn = transform.rotation();
  const Vector3 scale = transform.worldScale();
  auto toWorld = [&](const Vector3& p) { return origin + turn * Vector3::Scale(scale, p); };
  Vector3 corners[8];
  Vector4 clipCorners[8];
  for (int i = 0; i < 8; ++i) {
    // Corner 5 is binary 101, so it lies at +x, -y and +z from the centre.
    const Vector3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
    corners[i] = toWorld(local.center + Vector3::Scale(local.extents, sign));
    clipCorners[i] = Mul(view.viewProjection, corners[i]);
  }
  // A box wholly beyond one side of the view shows nothing.
  for (int plane = 0; plane < 6; ++plane) {
    // All eight corners must lie beyond the same plane. Corners outside different planes prove
    // nothing, as the box may still cross the view between them; FillPolygon clips those.
    bool allOut = true;
    for (int i = 0; i < 8 && allOut; ++i) {
      const Vector4& p = clipCorners[i];
      const float axis = plane < 2 ? p.x : plane < 4 ? p.y : p.z;
      allOut = plane % 2 == 0 ? axis < -p.w : axis > p.w;
    }
    if (allOut) return;
  }
  const Vector3 center = toWorld(local.center);
  // Each row goes around one face, in the order -x, +x, -y, +y, -z, +z. The windings need not
  // agree, since the normal is turned outwards below, but the decal needs the two x sides to stay
  // first.
  static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  const bool seeThrough = color.a < 1;
  Color decalTint = Color::White();
  const Texture* decal = DecalOf(renderer, decalTint);
  bool any = false;
  for (int f = 0; f < 6; ++f) {
    const int* q = kFaces[f];
    const Vector3 faceCenter = (corners[q[0]] + corners[q[1]] + corners[q[2]] + corners[q[3]]) * 0.25f;
    Vector3 normal = Vector3::Cross(corners[q[1]] - corners[q[0]], corners[q[3]] - corners[q[0]]).Normalized();
    if (normal == Vector3::Zero()) normal = Vector3::Cross(corners[q[2]] - corners[q[1]], corners[q[0]] - corners[q[1]]).Normalized();
    if (normal == Vector3::Zero()) continue;  // no area
    // An orthographic camera looks the same way everywhere, so the face's place matters only in
    // perspective.
    const Vector3 toCamera = view.ortho ? -view.forward : (view.position - faceCenter).Normalized();
    const Vector3 outward = faceCenter - center;
    // A box flat along this face's axis shows the face from both sides.
    const bool flat = outward.LengthSquared() < 1e-12f;
    if (flat) {
      if (Vector3::Dot(normal, toCamera) < 0) normal = -normal;
    } else {
      if (Vector3::Dot(normal, outward) < 0) normal = -normal;
      // With the normal pointing outwards, 0 or less means the face is edge-on or turned away.
      // See-through boxes lose their back faces here too.
      if (Vector3::Dot(normal, toCamera) <= 0) continue;
    }
    Color shade;
    if (lights.empty()) {
      // With no directional light the face is lit from the camera: 1 when seen square on, down to
      // 0.6 when nearly edge-on, so that neighbouring faces still differ.
      const float k = 0.6f + 0.4f * std::max(0.0f, Vector3::Dot(normal, toCamera));
      shade = {k, k, k, 1};
    } else {
      const Color ambient = RenderSettings::ambientLight() * RenderSettings::ambientIntensity();
      // The floor of 0.15 lets a face that no light reaches still show its colour.
      shade = {std::max(ambient.r, 0.15f), std::max(ambient.g, 0.15f), std::max(ambient.b, 0.15f), 1};
      for (const Light* light : lights) {
        // forward() is the way the light travels, so a face is lit when its normal points against
        // it, hence the minus. The sum over several lights may pass 1; it is capped where it meets
        // the face's colour.
        const float k = std::max(0.0f, -Vector3::Dot(normal, light->transform().forward())) * light->intensity();
        shade = shade + light->color() * k;
      }
      shade.a = 1;
    }
    Color faceColor{color.r * std::min(shade.r, 1.0f), color.g * std::min(shade.g, 1.0f),
                    color.b * std::min(shade.b, 1.0f), color.a};
    RasterPaint paint;
    paint.tint = faceColor;
    paint.depthWrite = !seeThrough;
    scratchClip.clear();
    scratchUv.assign(4, Vector3::Zero());
    for (int k = 0; k < 4; ++k) scratchClip.push_back(clipCorners[q[k]]);
    FillPolygon(view, scratchClip, scratchUv, paint);
    any = true;
    // The two sides across local x carry the decal, read from outside the box.
    if (f < 2 && decal) {
      RasterPaint over;
      over.tint = Greyed(decalTint, renderer);
      over.tint = {over.tint.r * std::min(shade.r, 1.0f), over.tint.g * std::min(shade.g, 1.0f),
                   over.tint.b * std::min(shade.b, 1.0f), over.tint.a};
      over.texture = decal;
      // The decal reuses the face's corners and so gets the same depths, which pass because the
      // raster lets equal depth through. The face must therefore be drawn first.
      over.depthWrite = false;
      scratchClip.clear();
      scratchUv.clear();
      for (int k = 0; k < 4; ++k) {
        const int corner = q[k];
        // Bit 2 is the side along local z. s grows with z on the +x face and against it on the -x
        // face, so the picture is not mirrored on either. Bit 1 is the side along y: upper corners
        // take row 0, the top of the picture.
        const float along = corner & 4 ? 1.0f : 0.0f;
        const float s = f == 1 ? along : 1 - along;
        scratchClip.push_back(clipCorners[corner]);
        scratchUv.push_back({s * static_cast<float>(decal->width), corner & 2 ? 0.0f : static_cast<float>(decal->height), 0});
      }
      if (over.tint.a > 0) FillPolygon(view, scratchClip, scratchUv, over);
    }
  }
  if (any) ++drawn.boxes;
}

// Returns the material's decal laid out on a face-sized texture, or null when there is none to
// show; tint is written only once a texture with pixels is found. The placed picture is cached per
// source texture and placement. The pointer leads into decalFaces, so it must not be kept across
// another call, which may erase entries.
const Texture* ScenePainter::DecalOf(const MeshRenderer& renderer, Color& tint) {
  const auto material = renderer.sharedMaterial();
  if (!material || !material->HasProperty(kDecalTexture)) return nullptr;
  const std::shared_ptr<Texture> texture = material->GetTexture(kDecalTexture);
  if (!texture || !texture->HasPixels()) return nullptr;
  const Vector4 placement = material->HasProperty(kDecalPlacement) ? material->GetVector(kDecalPlacement) : Vector4::One();
  tint = material->HasProperty(kDecalColor) ? material->GetColor(kDecalColor) : Color::White();
  const auto key = std::tuple{texture.get(), placement.x, placement.y, placement.z, placement.w};
  auto found = decalFaces.find(key);
  // The same key with another texture behind it means the address was reused; the old picture must
  // go or it would show on the wrong car or object.
  if (found != decalFaces.end() && found->second.source.lock() != texture) {
    decalFaces.erase(found);
    found = decalFaces.end();
  }
  if (found == decalFaces.end()) {
    // A few decals at most are shown at once; forget the ones whose texture is gone.
    std::erase_if(decalFaces, [](const auto& entry) { return entry.second.source.expired(); });
    found = decalFaces.emplace(key, DecalEntry{texture, PlaceDecal(*texture, placement, kDecalFaceWidth, kDecalFaceHeight)})
                .first;
  }
  return found->second.placed.HasPixels() ? &found->second.placed : nullptr;
}

// Draws the display's local bounds as a quad at their middle depth, textured when the sprite has
// pixels and plain otherwise. The quad goes through FillPolygon, so a sprite turned in space is
// shown in perspective and one that crosses the view's edge is clipped.
void ScenePainter::DrawSprite(const View& view, const SpriteDisplay& display) {
  const Bounds local = display.LocalBounds();
  const Vector3 lo = local.min(), hi = local.max();
  if (!(hi.x > lo.x) || !(hi.y > lo.y)) return;
  const Transform& transform = display.transform();
  const auto sprite = display.sprite();
  const Texture* texture = sprite && sprite->texture && sprite->texture->HasPixels() ? sprite->texture.get() : nullptr;
  Rect region{0, 0, 0, 0};
  if (texture) {
    region = sprite->rect;
    // A sprite without a region of positive size shows the whole texture.
    if (!(region.width > 0) || !(region.height > 0))
      region = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  }
  const float textureHeight = texture ? static_cast<float>(texture->height) : 0;
  scratchClip.clear();
  scratchUv.clear();
  // Corners counter-clockwise from the bottom left; s and t across the picture.
  static constexpr float kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& corner : kCorners) {
    const Vector3 point{corner[0] ? hi.x : lo.x, corner[1] ? hi.y : lo.y, local.center.z};
    scratchClip.push_back(Mul(view.viewProjection, transform.LocalToWorld(point)));
    const float s = display.flipX() ? 1 - corner[0] : corner[0];
    const float t = display.flipY() ? 1 - corner[1] : corner[1];
    // Sprite regions count up from the texture's bottom edge; texels down from its top.
    scratchUv.push_back({region.x + s * region.width, textureHeight - (region.y + t * region.height), 0});
  }
  RasterPaint paint;
  paint.tint = display.color() * MaterialColor(display);
  paint.texture = texture;
  paint.depthWrite = false;
  // A picture of one colour is filled with that colour: no texel to look up at every pixel.
  ByteColor only;
  // The test covers the whole texture, so a plain region of a varied picture still takes the
  // textured way.
  if (texture && OneColour(*texture, only)) {
    paint.tint = paint.tint * only.ToColor();
    paint.texture = nullptr;
  }
  paint.tint = Greyed(Brightened(paint.tint, display), display);
  if (paint.tint.a <= 0) return;
  if (keepItems) {
    // The box of the picture's visible texels, over the quad.
    float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
    // Without a texture the fractions stay at 0 and 1, the full quad. A texture whose region has
    // no visible texel is not recorded.
    if (!texture || OpaquePart(sprite->texture, region, s0, t0, s1, t1)) {
      // A flip mirrors the visible box: 0.1 to 0.4 becomes 0.6 to 0.9. The pair is complete before
      // either variable is assigned, so s0 is not overwritten while s1 still needs it.
      if (display.flipX()) std::tie(s0, s1) = std::pair{1 - s1, 1 - s0};
      if (display.flipY()) std::tie(t0, t1) = std::pair{1 - t1, 1 - t0};
      float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
      bool inView = true;
      for (int k = 0; k < 4 && inView; ++k) {
        const float s = k == 1 || k == 2 ? s1 : s0, t = k >= 2 ? t1 : t0;
        const Vector3 point{lo.x + (hi.x - lo.x) * s, lo.y + (hi.y - lo.y) * t, local.center.z};
        float x = 0, y = 0, z = 0, viewZ = 0;
        // One corner that cannot be projected drops the record only; the sprite itself is still
        // drawn, as FillPolygon can clip it.
        inView = view.Project(transform.LocalToWorld(point), x, y, z, viewZ);
        bx0 = k == 0 ? x : std::min(bx0, x);
        bx1 = k == 0 ? x : std::max(bx1, x);
        by0 = k == 0 ? y : std::min(by0, y);
        by1 = k == 0 ? y : std::max(by1, y);
      }
      if (inView) Record(DrawnItem::Kind::Picture, bx0, by0, bx1, by1);
    }
  }
  FillPolygon(view, scratchClip, scratchUv, paint);
  ++drawn.sprites;
}

// Draws a label as upright text placed around its anchor. The line height in the world gives a
// pixel size, Layout splits the text into styled characters, and flush gathers those of one line
// and look into runs. Drawing waits until all runs are measured, because alignment needs each
// line's width and the widest line before the first run can be placed.
void ScenePainter::DrawText(const View& view, const TextLabel& label) {
  if (!text || !text->available()) return;
  const Transform& transform = label.transform();
  float ax, ay, z, viewZ;
  if (!view.Project(transform.position(), ax, ay, z, viewZ)) return;
  const float worldLine = kTextUnitsPerPoint * label.characterSize() * static_cast<float>(label.EffectiveFontSize()) *
                          std::fabs(transform.worldScale().y);
  // A worldLine of 0.5 at 72 pixels per unit gives size 36. Text that would be smaller than
  // kMinSize is left out.
  const int size = static_cast<int>(std::lround(worldLine * view.PixelsPerUnit(viewZ)));
  if (size < TextDrawer::kMinSize) return;
  // On a surface, the share of its width the turned plane still shows across.
  float across = 1;
  if (label.onSurface()) {
    const Vector3 toCamera = view.ortho ? -view.forward : (view.position - transform.position()).Normalized();
    // Surface text reads from the side its forward axis points away from; seen from the other side
    // or edge-on it is not drawn.
    if (Vector3::Dot(transform.forward(), toCamera) >= 0) return;
    // A line's height either side of the anchor: its ends' distance on the screen.
    float rx = 0, lx = 0, unused = 0;
    if (!view.Project(transform.position() + transform.right() * worldLine, rx, unused, unused, unused) ||
        !view.Project(transform.position() - transform.right() * worldLine, lx, unused, unused, unused))
      return;
    // The width on screen over the width it would have facing the camera: 60 pixels instead of 120
    // gives 0.5. Below 0.05, which includes a mirrored, negative span, nothing is drawn.
    across = (rx - lx) / (2 * worldLine * view.PixelsPerUnit(viewZ));
    if (across < 0.05f) return;
    across = std::min(across, 1.0f);
  }

  RichTextLabel::Settings settings;
  settings.fontSize = static_cast<float>(size);
  settings.color = label.color();
  settings.wordWrapping = false;
  settings.richText = label.richText();
  const RichTextInfo info = RichTextLabel::Layout(label.text(), settings);
  const bool boldAll = label.fontStyle() == FontStyle::Bold || label.fontStyle() == FontStyle::BoldAndItalic;
  const bool italicAll = label.fontStyle() == FontStyle::Italic || label.fontStyle() == FontStyle::BoldAndItalic;

  struct Run {
    const TextMask* mask;
    Color color;
    int line;
    std::string words;
  };
  std::vector<Run> runs;
  std::vector<float> lineWidths(static_cast<size_t>(std::max(info.lineCount, 1)), 0.0f);
  std::string pending;
  const RichCharacterInfo* runStart = nullptr;
  // Turns the pending characters into one mask and adds its width to its line. The label's own
  // bold and italic apply on top of the characters'. Both variables are reset even when no mask
  // comes back, so the next character starts a new run.
  auto flush = [&] {
    if (runStart && !pending.empty()) {
      const int runSize = std::max(TextDrawer::kMinSize,
                                   static_cast<int>(std::lround(runStart->pointSize > 0 ? runStart->pointSize : size)));
      if (const TextMask* mask = text->Line(pending, runSize, boldAll || runStart->bold, italicAll || runStart->italic)) {
        // Masks are kept by pointer while further lines are requested, so the text drawer must not
        // free or move them before the drawing loop below is done.
        runs.push_back({mask, runStart->color, runStart->lineNumber, keepItems ? pending : std::string()});
        lineWidths[static_cast<size_t>(std::clamp(runStart->lineNumber, 0, static_cast<int>(lineWidths.size()) - 1))] +=
            static_cast<float>(mask->width);
      }
    }
    pending.clear();
    runStart = nullptr;
  };
  for (const RichCharacterInfo& c : info.characterInfo) {
    if (c.character == '\n' || c.character == '\r') {
      flush();
      continue;
    }
    // A mask has one size and style and is blended in one colour, so a change in any of these, or
    // of line, ends the run.
    if (runStart && (c.lineNumber != runStart->lineNumber || !(c.color == runStart->color) ||
                     c.bold != runStart->bold || c.italic != runStart->italic || c.pointSize != runStart->pointSize))
      flush();
    if (!runStart) runStart = &c;
    TextDrawer::AppendUtf8(pending, c.character == kInlineSprite ? U' ' : c.character);
  }
  // The last run has no following character to end it.
  flush();
  if (runs.empty()) return;

  const float lineHeight = static_cast<float>(text->LineHeight(size));
  const float advance = lineHeight * label.lineSpacing();
  const float blockWidth = *std::max_element(lineWidths.begin(), lineWidths.end());
  const float blockHeight = advance * static_cast<float>(lineWidths.size() - 1) + lineHeight;
  // Anchors count row by row in threes: the remainder is left, centre or right, the quotient top,
  // middle or bottom. Anchor 5 has remainder 2 and quotient 1, so the block moves left by its full
  // width and up by half its height.
  const int pivot = static_cast<int>(label.anchor());
  const float left = ax - static_cast<float>(pivot % 3) * blockWidth * across * 0.5f;
  if (label.onSurface()) {
    // A turned surface comes nearer at one end of the line than at its anchor:
    // the text is tested at its nearest end, so the surface hides none of it.
    const float halfWidth = blockWidth / view.PixelsPerUnit(viewZ);
    // Each end lies one whole block width from the position, so the span holds the text for a
    // left, centred or right anchor alike.
    for (float side : {-1.0f, 1.0f}) {
      float ex = 0, ey = 0, ez = 0, eViewZ = 0;
      if (view.Project(transform.position() + transform.right() * (side * halfWidth), ex, ey, ez, eViewZ))
        z = std::min(z, ez);
    }
  }
  const float top = ay - static_cast<float>(pivot / 3) * blockHeight * 0.5f;
  // One pen per line, moved on by each run drawn, so that runs of different looks follow one
  // another.
  std::vector<float> pen(lineWidths.size());
  for (size_t i = 0; i < lineWidths.size(); ++i) {
    // In a block 100 wide, a line of 60 has 40 to spare: centred it starts 20 in, right-aligned 40
    // in, both narrowed by across.
    const float spare = blockWidth - lineWidths[i];
    pen[i] = left + across * (label.alignment() == TextAlignment::Center ? spare * 0.5f
                              : label.alignment() == TextAlignment::Right ? spare
                                                                          : 0.0f);
  }
  for (const Run& run : runs) {
    const size_t line = static_cast<size_t>(std::clamp(run.line, 0, static_cast<int>(pen.size()) - 1));
    const float x = pen[line];
    const float y = top + advance * static_cast<float>(line);
    const float width = static_cast<float>(run.mask->width) * across;
    raster.BlendMask(run.mask->coverage.data(), run.mask->width, run.mask->height, x, y, x + width,
                     y + static_cast<float>(run.mask->height), z, run.color, true);
    // The record uses the mask's ink box and not its full size; a run without ink, such as spaces,
    // is left out.
    if (keepItems && run.color.a > 0 && run.mask->inkRight > run.mask->inkLeft)
      Record(DrawnItem::Kind::Text, x + static_cast<float>(run.mask->inkLeft) * across,
             y + static_cast<float>(run.mask->inkTop), x + static_cast<float>(run.mask->inkRight) * across,
             y + static_cast<float>(run.mask->inkBottom), run.words);
    pen[line] += width;
  }
  ++drawn.texts;
}

// Draws a label whose characters already have places in label units, so no alignment is worked out
// here. Each run becomes one upright mask set from its first character's place; within a run the
// font's own widths apply. All runs are tested at the depth of the label's origin.
void ScenePainter::DrawRichText(const View& view, const RichTextLabel& label) {
  if (!text || !text->available()) return;
  const RichTextInfo& info = label.textInfo();
  const std::vector<RichCharacterInfo>& characters = info.characterInfo;
  if (characters.empty() || info.lineInfo.empty()) return;
  const Transform& transform = label.transform();
  float ox = 0, oy = 0, ux = 0, uy = 0, z = 0, viewZ = 0, unused = 0;
  if (!view.Project(transform.position(), ox, oy, z, viewZ) ||
      !view.Project(transform.LocalToWorld({0, 1, 0}), ux, uy, unused, unused))
    return;
  // The label's units in pixels, along its up axis.
  const float pixelsPerUnit = std::hypot(ux - ox, uy - oy);
  // Comes from projecting the origin and the point one unit up: (100, 300) and (100, 260) give 40,
  // so a pointSize of 0.5 is drawn at size 20. A value of 0, as when the up axis points straight
  // at the camera, leaves nothing to draw.
  if (!(pixelsPerUnit > 0)) return;
  const auto breaksRun = [](char32_t c) { return c == '\n' || c == '\r' || c == kInlineSprite; };
  bool any = false;
  std::string words;
  for (size_t i = 0; i < characters.size();) {
    const RichCharacterInfo& first = characters[i];
    if (breaksRun(first.character)) {
      ++i;
      continue;
    }
    // One line's stretch in one look, drawn as the face sets it from the
    // place the layout gives its first character.
    size_t end = i + 1;
    while (end < characters.size()) {
      const RichCharacterInfo& c = characters[end];
      if (breaksRun(c.character) || c.lineNumber != first.lineNumber || !(c.color == first.color) ||
          c.bold != first.bold || c.italic != first.italic || c.pointSize != first.pointSize)
        break;
      ++end;
    }
    words.clear();
    for (size_t k = i; k < end; ++k) TextDrawer::AppendUtf8(words, characters[k].character == '\t' ? U' ' : characters[k].character);
    // i moves on before the tests below, so that their continue goes to the next run instead of
    // repeating this one.
    i = end;
    if (first.color.a <= 0) continue;
    const int size = static_cast<int>(std::lround(first.pointSize * pixelsPerUnit));
    if (size < TextDrawer::kMinSize) continue;
    const TextMask* mask = text->Line(words, size, first.bold, first.italic);
    if (!mask) continue;
    const size_t lineIndex = static_cast<size_t>(std::clamp(first.lineNumber, 0, static_cast<int>(info.lineInfo.size()) - 1));
    // Uses the label's font size, not the run's, so large and small runs share one baseline: a
    // bottom of 1 and a font size of 2 put it at 1.4.
    const float baseline = info.lineInfo[lineIndex].bottom + kRichBaseline * info.fontSize;
    float x = 0, y = 0;
    if (!view.Project(transform.LocalToWorld({first.bottomLeft.x, baseline, 0}), x, y, unused, unused)) continue;
    // BlendMask takes the top edge, so the ascent at this size is taken off the baseline.
    const float top = y - static_cast<float>(text->Ascent(size));
    const float w = static_cast<float>(mask->width), h = static_cast<float>(mask->height);
    raster.BlendMask(mask->coverage.data(), mask->width, mask->height, x, top, x + w, top + h, z, first.color, true);
    if (keepItems && mask->inkRight > mask->inkLeft)
      Record(DrawnItem::Kind::Text, x + static_cast<float>(mask->inkLeft), top + static_cast<float>(mask->inkTop),
             x + static_cast<float>(mask->inkRight), top + static_cast<float>(mask->inkBottom), words);
    any = true;
  }
  if (any) ++drawn.texts;
}

// Shows each particle as a small square at a spot that Scatter derives from the system's id and
// the particle's serial. The squares do not travel; a spot stays where it is relative to the
// system until its serial drops out of the range.
void ScenePainter::DrawParticles(const View& view, const ParticleSystem& system) {
  const auto& settings = system.settings();
  Color color = settings.startColor;
  if (const auto* renderer = system.GetComponent<ParticleRenderer>()) color = color * MaterialColor(*renderer);
  if (color.a <= 0) return;
  const Vector3 origin = system.transform().position();
  // Half the way covered in the lifetime, counting one second at most: speed 4 and lifetime 3 give
  // 0.5 * 4 * 1 = 2. Slow particles still spread over 0.25 units.
  const float reach = std::max(0.25f, 0.5f * std::fabs(settings.startSpeed) * std::min(settings.startLifetime, 1.0f));
  const int count = std::min(system.particleCount(), kMaxPointsPerSystem);
  // With 120 emitted and 20 alive the serials start at 100. As more are emitted the range moves
  // up, so old spots vanish, new ones appear and the rest stay put.
  const uint64_t first = static_cast<uint64_t>(std::max(0, system.totalEmitted() - system.particleCount()));
  RasterPaint paint;
  paint.tint = color;
  paint.depthWrite = false;
  bool any = false;
  for (int k = 0; k < count; ++k) {
    float along = 0;
    const Vector3 direction = Scatter(system.InstanceId(), first + static_cast<uint64_t>(k), along);
    float x, y, z, viewZ;
    if (!view.Project(origin + direction * (reach * along), x, y, z, viewZ)) continue;
    // Half a side in pixels: size 0.4 at 72 pixels per unit gives 7.2. The limits keep squares
    // between 2 and 16 pixels across, so distant ones remain visible.
    const float half = std::clamp(settings.startSize * 0.25f * view.PixelsPerUnit(viewZ), 1.0f, 8.0f);
    raster.FillRect(x - half, y - half, x + half, y + half, z, paint);
    any = true;
  }
  if (any) ++drawn.particleSystems;
}

// x and y are the top left corner in image pixels. The depth test is off, so the line covers
// whatever the scene left there.
void ScenePainter::DrawTextLine(const char* line, float x, float y, int size, Color color) {
  if (!text || !text->available()) return;
  if (const TextMask* mask = text->Line(line, size))
    raster.BlendMask(mask->coverage.data(), mask->width, mask->height, x, y, x + static_cast<float>(mask->width),
                     y + static_cast<float>(mask->height), 0, color, false);
}

// The mask is fetched here only for its size, to centre the line; DrawTextLine then asks for the
// same text at the same size.
void ScenePainter::DrawNoCamera() {
  if (!text || !text->available()) return;
  const TextMask* mask = text->Line(kNoCameraText, kGuiFontSize * 2);
  if (!mask) return;
  DrawTextLine(kNoCameraText, static_cast<float>(frame.width - mask->width) * 0.5f,
               static_cast<float>(frame.height - mask->height) * 0.5f, kGuiFontSize * 2, Color::Gray());
}

// Paints the controls of the last GUI pass over the finished scene. Depth tests are off, so
// drawing order alone decides what covers what; controls of equal depth keep the order of the
// pass, later ones on top.
void ScenePainter::DrawGUI() {
  const std::vector<GUIControl>& controls = GuiTesting::LastPass();
  std::vector<const GUIControl*> order;
  order.reserve(controls.size());
  for (const GUIControl& control : controls) order.push_back(&control);
  // Higher depths lie further back, so they are drawn first.
  std::stable_sort(order.begin(), order.end(), [](const GUIControl* a, const GUIControl* b) { return a->depth > b->depth; });
  const GUITheme& theme = GUI::theme();
  RasterPaint paint;
  paint.depthTest = false;
  paint.depthWrite = false;
  for (const GUIControl* control : order) {
    const Rect r = control->rect;
    Color tint = control->color;
    // Fill, frame and label are all multiplied by tint, so halving its alpha once dims the whole
    // control.
    if (!control->enabled) tint.a *= 0.5f;
    auto fill = [&](Rect box, Color color) {
      paint.tint = color * tint;
      raster.FillRect(box.x, box.y, box.x + box.width, box.y + box.height, 0, paint);
    };
    auto frameOf = [&](Rect box, Color color) {
      fill({box.x, box.y, box.width, 1}, color);
      fill({box.x, box.y + box.height - 1, box.width, 1}, color);
      fill({box.x, box.y, 1, box.height}, color);
      fill({box.x + box.width - 1, box.y, 1, box.height}, color);
    };
    const GUITextStyle* style = &theme.label;
    switch (control->kind) {
      case GUIControlKind::Button:
      case GUIControlKind::RepeatButton:
        fill(r, {0.32f, 0.34f, 0.4f, 0.9f});
        frameOf(r, {0.75f, 0.78f, 0.85f, 1});
        style = &theme.button;
        break;
      case GUIControlKind::Box:
        fill(r, {0.1f, 0.1f, 0.12f, 0.7f});
        frameOf(r, {0.5f, 0.5f, 0.55f, 1});
        style = &theme.box;
        break;
      case GUIControlKind::Window:
        fill(r, {0.12f, 0.12f, 0.15f, 0.85f});
        frameOf(r, {0.6f, 0.6f, 0.65f, 1});
        style = &theme.window;
        break;
      case GUIControlKind::TextField:
        fill(r, {0.03f, 0.03f, 0.05f, 0.9f});
        frameOf(r, {0.5f, 0.5f, 0.55f, 1});
        style = &theme.textField;
        break;
      case GUIControlKind::HorizontalSlider: {
        fill({r.x, r.y + r.height * 0.5f - 2, r.width, 4}, {0.4f, 0.4f, 0.45f, 1});
        const float span = control->maxValue - control->minValue;
        // An empty range would divide by zero, so its thumb rests at the left. A value of 25 in
        // 0..100 on a slider 212 wide gives t = 0.25 and a thumb 12 wide, which starts 0.25 * 200
        // = 50 pixels in.
        const float t = span != 0 ? math::Clamp01((control->value - control->minValue) / span) : 0.0f;
        const float thumb = std::min(12.0f, r.width);
        fill({r.x + t * (r.width - thumb), r.y, thumb, r.height}, {0.8f, 0.82f, 0.9f, 1});
        break;
      }
      case GUIControlKind::Label:
        break;
    }
    ++drawn.guiControls;
    if (control->kind == GUIControlKind::HorizontalSlider || control->label.empty() || !text || !text->available())
      continue;
    const int size = style->fontSize > 0 ? style->fontSize : kGuiFontSize;
    const TextMask* mask = text->Line(control->label, size);
    if (!mask) continue;
    const int pivot = static_cast<int>(style->alignment);
    const float pad = 4;
    const float mw = static_cast<float>(mask->width), mh = static_cast<float>(mask->height);
    // The same numbering in threes as a label's anchor. In a control 100 wide, a text of 40 starts
    // at 4, 30 or 56 for left, centre and right.
    const float x = pivot % 3 == 0 ? r.x + pad : pivot % 3 == 1 ? r.x + (r.width - mw) * 0.5f : r.x + r.width - pad - mw;
    const float y = pivot / 3 == 0 ? r.y + 2 : pivot / 3 == 1 ? r.y + (r.height - mh) * 0.5f : r.y + r.height - 2 - mh;
    Color color = style->textColor * tint;
    // A text may be larger than its control, so it is cut to the control's rectangle. The reset
    // after it is needed, or the next control's fill would be cut to this one.
    raster.SetClip(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(std::ceil(r.x + r.width)),
                   static_cast<int>(std::ceil(r.y + r.height)));
    raster.BlendMask(mask->coverage.data(), mask->width, mask->height, x, y, x + mw, y + mh, 0, color, false);
    raster.ResetClip();
  }
}

}  // namespace engine
