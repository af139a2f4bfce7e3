/*
 * Finds what a finger could press on the screen and draws one such control at random. The canvas
 * layers are walked once to collect targets by kind, the kinds are put in a weighted random order,
 * and the first kind with a point that passes a hit test wins. Hit tests thus run only for the
 * kinds that are tried.
 */
#include "controls.hpp"

#include <cmath>
#include <map>

#include "engine/render/canvas_walk.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/pointer.hpp"

namespace game {
namespace {

/// Hit tests are dear, so that only a few of a list's rows are tried.
constexpr int kMostTriesOfAKind = 3;

struct Target {
  const Node* hit;
  Rect area;
};

const Node* HandlerOf(Node* hit) {
  using enum PointerEventKind;
  // A node that takes several events is known by its click handler first, then by press, then by
  // drag.
  for (const PointerEventKind kind : {Click, Down, Drag}) {
    if (const Node* handler = Pointer::HandlerOf(hit, kind)) return handler;
  }
  return nullptr;
}

/// What lies behind a graphic that fills the screen is left out.
std::map<std::string, std::vector<Target>> TargetsByKind() {
  std::map<std::string, std::vector<Target>> targets;
  const Rect screen = Screen::Bounds();
  for (const CanvasLayer& layer : CollectCanvasLayers()) {
    for (const PlacedGraphic& placed : layer.graphics) {
      if (!placed.graphic->raycastTarget || !placed.blocksRaycasts) continue;
      Node& node = placed.graphic->GetNode();
      const Rect area = Screen::RectOf(node).Intersection(placed.clip);
      if (area.IsEmpty()) continue;
      // Clearing comes before the graphic's own handler is looked up, so a full-screen button
      // stays a target itself.
      if (area.min == screen.min && area.max == screen.max) targets.clear();
      if (const Node* handler = HandlerOf(&node)) {
        // The kind comes from the handler, but the graphic's node is kept, because the hit test in
        // DrawPoint is compared with that.
        targets[KindOfControl(*handler)].push_back({&node, area});
      }
    }
  }
  return targets;
}

std::optional<Vec2> DrawPoint(RandomStream& random, const std::vector<Target>& targets) {
  for (int tries = 0; tries < kMostTriesOfAKind; ++tries) {
    const auto& [node, area] = targets[random.Int(0, static_cast<int>(targets.size()))];
    const Vec2 point{random.Float(area.min.x, area.max.x), random.Float(area.min.y, area.max.y)};
    if (Pointer::HitAt(point) == node) return point;
  }
  return std::nullopt;
}

}  // namespace

std::string KindOfControl(const Node& node) {
  std::string path = node.Path();
  // "list/row_12/buy" and "list/row_7/buy" both become "list/row_/buy".
  std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
  return path;
}

std::optional<ReachableControl> DrawControl(RandomStream& random,
                                            const std::function<float(const std::string&)>& weigh) {
  const auto targets = TargetsByKind();
  // Sorting by these keys is drawing by weight without putting back.
  std::multimap<float, std::string> order;
  for (const auto& [kind, _] : targets) {
    const float weight = weigh(kind);
    // A heavier kind tends to get a smaller key and so comes earlier: a draw of 0.5 gives 0.35 at
    // weight 2 and 1.39 at weight 0.5. The lower bound keeps the logarithm finite, and a weight of
    // 0 bars the kind.
    if (weight > 0) order.emplace(-std::log(random.Float(1e-6f, 1)) / weight, kind);
  }
  for (const auto& [_, kind] : order) {
    if (const auto point = DrawPoint(random, targets.at(kind))) return {{kind, *point}};
  }
  return std::nullopt;
}

}  // namespace game
