#include "ground/light/darkness_view.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "ground/light/ground_shadows.hpp"

namespace game {
namespace {

/// What daylight alone leaves of the darkness.
ShadowType DaylightAt(int y) {
  if (y >= -1) return ShadowType::Light;
  return y >= -3 ? ShadowType::HalfDark : ShadowType::Dark;
}

}  // namespace

void DarknessView::Paint(Painter& painter) {
  painter.UseSceneSpace();
  const Rect view = View::Bounds();
  const int left = FloorToInt(view.min.x);
  const int right = CeilToInt(view.max.x);
  const int top = std::min(CeilToInt(view.max.y), 0);
  const int bottom = std::max(FloorToInt(view.min.y), -GROUNDHEIGHT);

  for (int y = top; y >= bottom; --y) {
    // Neighbours of one opacity share a quad.
    for (int x = left; x <= right;) {
      const int start = x;
      const float alpha = AlphaAt({x, y});
      do ++x;
      while (x <= right && AlphaAt({x, y}) == alpha);
      if (alpha <= 0) continue;
      const Rect run{Vec2(start, y) - 0.5f, Vec2(x, y + 1) - 0.5f};
      painter.Fill(run, GetColor().WithAlpha(alpha));
    }
  }
}

float DarknessView::AlphaAt(Cell pos) const {
  const int edge = std::clamp(pos.x, EDGEPOS_LEFT, EDGEPOS_RIGHT);
  // The face of a side wall is as light as the cell beside it.
  const shadow* cell =
      std::abs(pos.x - edge) <= 1 ? groundShadows->ShadowAt({edge, pos.y}) : nullptr;
  return cell ? cell->Alpha() : shadow::AlphaOf(DaylightAt(pos.y));
}

}  // namespace game
