#include "ground/light/ground_shadows.hpp"

#include "core/util/circle_range_data.hpp"
#include "engine/render/redraw.hpp"

namespace game {

shadow* GroundShadows::ShadowAt(Cell pos) {
  if (!GroundGrid::InArea(pos)) return nullptr;
  shadow& cell = shadows_.Access(pos);
  return cell.IsLoaded() ? &cell : nullptr;
}

void GroundShadows::LightUpCircleArea(Cell centerPos, int range, bool checkCollider) {
  if (!GroundGrid::InArea(centerPos) || lightUpMemory_.Access(centerPos) >= range) return;
  lightUpMemory_.Access(centerPos) = range;

  for (int ring = 0; ring <= range + 1; ++ring) {
    for (Cell offset : CircleRangeData::GetRangePos(ring)) {
      shadow* cell = ShadowAt(centerPos + offset);
      if (!cell) continue;
      if (ring <= range) {
        cell->LightUp(checkCollider);
      } else {
        cell->LightUpHalf(checkCollider);
      }
    }
  }
}

void GroundShadows::CreateShadows(int startYPos, int endYPos) {
  for (int y = startYPos; y >= endYPos; --y) {
    for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) shadows_.Access(x, y).Set(x, y);
  }
}

void GroundShadows::DestroyAllShadows() {
  Redraw::Ask();
  shadows_.SetAll({});
  lightUpMemory_.SetAll(0);
}

}  // namespace game
