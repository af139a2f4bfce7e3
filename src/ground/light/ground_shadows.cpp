/*
 * Holds one shadow for each loaded cell and spreads light over them ring by ring, remembering how
 * far each centre has been lit.
 */
#include "ground/light/ground_shadows.hpp"

#include "core/util/circle_range_data.hpp"
#include "engine/render/redraw.hpp"

namespace game {

shadow* GroundShadows::ShadowAt(Cell pos) {
  shadow* cell = shadows_.Find(pos);
  return cell && cell->IsLoaded() ? cell : nullptr;
}

void GroundShadows::LightUpCircleArea(Cell centerPos, int range, bool checkCollider) {
  if (!GroundGrid::InArea(centerPos)) return;
  int& litRange = lightUpMemory_.Hold(centerPos);
  // After a radius of 3, a call with 2 or 3 stops here, and one with 5 goes over the rings again.
  if (litRange >= range) return;
  litRange = range;

  // For a range of 2, rings 0 to 2 are lit and ring 3 is half lit.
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
    for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) shadows_.Hold({x, y}).Set(x, y);
  }
}

void GroundShadows::DestroyAllShadows() {
  Redraw::Ask();
  // Both go together: a remembered radius would keep the next ground dark around the same cell.
  shadows_.Clear();
  lightUpMemory_.Clear();
}

}  // namespace game
