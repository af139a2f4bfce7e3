/*
 * Paints a frame into a batch from back to front, weaving the world's graphics between canvas
 * layers by sorting order. Graphics in view are sorted once, then consumed as the layers come up,
 * between the batch's `Begin` and `End`. Each graphic gets a painter of its own, set up with its
 * transform to the screen and a clip. Painting ahead does the same for a single graphic or sprite,
 * but leaves beginning, ending and switching the batch's mode to the caller.
 */
#include "engine/render/backend/scene_painter.hpp"

#include <tuple>

#include "engine/base/log.hpp"
#include "engine/render/backend/batch.hpp"
#include "engine/render/backend/world_index.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_walk.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

constexpr Affine kPixelsToUnits{{1 / kPixelsPerWorldUnit, 0}, {0, 1 / kPixelsPerWorldUnit}, {0, 0}};

// Walks from the node itself up to the root. The last live group met wins, so a nested group has
// no say in the order while one above it is live.
const SortingGroup* OutermostGroup(const Node& start) {
  if (SortingGroup::Count() == 0) return nullptr;
  const SortingGroup* outermost = nullptr;
  for (const Node* node = &start; node; node = node->Parent()) {
    const auto* group = node->Get<SortingGroup>();
    if (group && group->IsLive()) outermost = group;
  }
  return outermost;
}

}  // namespace

struct ScenePainter::Item {
  int order;
  uint32_t group;
  int orderInGroup;
  uint32_t serial;
  Graphic* graphic;

  // Graphics of one group share `order` and `group`, so nothing from outside falls between them.
  // `serial` settles ties, which `std::sort` would leave in no fixed order.
  bool operator<(const Item& other) const {
    return std::tie(order, group, orderInGroup, serial) <
           std::tie(other.order, other.group, other.orderInGroup, other.serial);
  }
};

void ScenePainter::Paint(Batch& batch, float deviceScale) {
  batch.Begin(deviceScale, Screen::Height(), View::Background());

  // Kept from frame to frame for their room.
  static thread_local std::vector<Graphic*> inView;
  static thread_local std::vector<Item> items;
  static thread_local std::vector<CanvasLayer> layers;
  WorldIndex::Query(View::Bounds(), inView);
  items.clear();
  for (Graphic* graphic : inView) items.push_back(SortKey(*graphic));
  std::sort(items.begin(), items.end());

  auto next = items.begin();
  // `next` only moves forward, so each item is painted once. With world orders 1, 3 and 7, a
  // canvas of order 3 that is no overlay comes after 1 and 3 and before 7.
  const auto paintWorldUpTo = [&](int order) {
    for (; next != items.end() && next->order <= order; ++next) PaintInWorld(batch, *next->graphic);
  };
  constexpr int kAll = std::numeric_limits<int>::max();
  CollectCanvasLayers(layers);
  for (const CanvasLayer& layer : layers) {
    paintWorldUpTo(layer.canvas->Mode() == CanvasMode::Overlay ? kAll
                                                               : layer.canvas->SortingOrder());
    PaintLayer(batch, layer);
  }
  paintWorldUpTo(kAll);
  batch.End();
}

void ScenePainter::PaintAhead(Batch& batch, Graphic& graphic) {
  const Node& node = graphic.GetNode();
  if (const Canvas* canvas = Canvas::Of(node)) {
    const Affine sceneToScreen = canvas->SceneToScreen();
    Painter painter(batch, {sceneToScreen * node.WorldTransform(), sceneToScreen, Screen::Bounds()},
                    graphic.material_, graphic.Area(1));
    Guarded([&] { graphic.PaintAhead(painter); });
    return;
  }
  // Moved into view, so that what a tiled or clipped graphic draws is not all cut away.
  Affine toWorld = node.WorldTransform();
  // Brings the centre of the graphic's area to the view's: with the view's at (10, 4) and the
  // area's 1 unit right of an unscaled, unrotated node, the origin becomes (9, 4).
  toWorld.origin =
      View::Bounds().Centre() -
      toWorld.ApplyToVector(graphic.Area(kPixelsPerWorldUnit).Centre() / kPixelsPerWorldUnit);
  const Painter::Setup setup{View::WorldToScreen(toWorld) * kPixelsToUnits,
                             View::WorldToScreen(Affine{}), Screen::Bounds()};
  Painter painter(batch, setup, graphic.material_, graphic.Area(kPixelsPerWorldUnit));
  Guarded([&] { graphic.PaintAhead(painter); });
}

void ScenePainter::PaintAhead(Batch& batch, const Sprite& sprite, float scale) {
  const Affine toWorld{{scale, 0}, {0, scale}, View::Bounds().Centre()};
  const Painter::Setup setup{View::WorldToScreen(toWorld) * kPixelsToUnits,
                             View::WorldToScreen(Affine{}), Screen::Bounds()};
  Painter painter(batch, setup, {}, {});
  const Vec2 size = sprite.Size();
  // The pivot falls on the origin: a size of 100 by 40 with pivot (0.5, 0) spans (-50, 0) to (50,
  // 40).
  painter.Draw(sprite, {-sprite.Pivot() * size, (Vec2(1) - sprite.Pivot()) * size});
}

ScenePainter::Item ScenePainter::SortKey(Graphic& graphic) {
  const SortingGroup* group = OutermostGroup(graphic.GetNode());
  // In a group of order 5, graphics of orders 0 and 100 both sort at 5 and are compared with each
  // other only after that. Adding 1 keeps slot 0 apart from the 0 of ungrouped graphics, which
  // come first at equal order.
  return {group ? group->sortingOrder : graphic.sortingOrder_, group ? group->Id().slot + 1 : 0,
          graphic.sortingOrder_, graphic.serial_, &graphic};
}

void ScenePainter::PaintInWorld(Batch& batch, Graphic& graphic) {
  // Graphics in the world draw in pixels, so these are scaled to units before the node's transform
  // applies; those on a canvas go without that step.
  const Painter::Setup setup{
      View::WorldToScreen(graphic.GetNode().WorldTransform()) * kPixelsToUnits,
      View::WorldToScreen(Affine{}), Screen::Bounds()};
  Painter painter(batch, setup, graphic.material_, graphic.Area(kPixelsPerWorldUnit));
  Guarded([&] { graphic.Paint(painter); });
}

void ScenePainter::PaintLayer(Batch& batch, const CanvasLayer& layer) {
  const Affine sceneToScreen = layer.canvas->SceneToScreen();
  for (const PlacedGraphic& placed : layer.graphics) {
    if (placed.alpha <= 0 || placed.clip.IsEmpty()) continue;
    Graphic& graphic = *placed.graphic;
    const Painter::Setup setup{sceneToScreen * graphic.GetNode().WorldTransform(), sceneToScreen,
                               placed.clip, placed.alpha};
    Painter painter(batch, setup, graphic.material_, graphic.Area(1));
    Guarded([&] { graphic.Paint(painter); });
  }
}

}  // namespace engine
