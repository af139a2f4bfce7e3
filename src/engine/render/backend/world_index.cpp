/*
 * Keeps world graphics on shelves chosen by the row of their middle, so that a query scans only a
 * few of them. Refile merely parks a graphic on the waiting shelf; the next Query files it by its
 * current bounds and then searches. Each graphic stores its shelf and slot, which must match the
 * shared state for Remove to work.
 */
#include "engine/render/backend/world_index.hpp"

#include <array>

#include "engine/base/run.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

constexpr int32_t kNoShelf = -1;
constexpr int32_t kWaitingShelf = 0;
/// For what is too tall for a row, or does not know its bounds.
constexpr int32_t kLooseShelf = 1;
constexpr int32_t kFirstRowShelf = 2;
/// Rows this far apart share a shelf. A power of two.
constexpr int32_t kRowShelves = 2048;
/// How far a graphic may reach above or below the row of its middle.
constexpr float kReach = 1.5f;
constexpr Rect kEverywhere{{-1e30f, -1e30f}, {1e30f, 1e30f}};

struct Filed {
  Graphic* graphic;
  Rect bounds;
};

struct IndexState {
  std::array<std::vector<Filed>, kFirstRowShelf + kRowShelves> shelves;
  uint32_t lastSerial = 0;
};

RunStatic<IndexState> state;

// The mask also wraps negative rows: row -1 becomes 2047 and lands on shelf 2049, the last one.
int32_t RowShelf(int64_t row) {
  return kFirstRowShelf + static_cast<int32_t>(row & (kRowShelves - 1));
}

}  // namespace

void WorldIndex::Refile(Graphic& graphic) {
  if (graphic.shelf_ == kWaitingShelf) return;
  // Given once and kept through removals; 0 means none yet.
  if (graphic.serial_ == 0) graphic.serial_ = ++state->lastSerial;
  Remove(graphic);
  Put(graphic, kWaitingShelf, {});
}

void WorldIndex::Remove(Graphic& graphic) {
  if (graphic.shelf_ == kNoShelf) return;
  std::vector<Filed>& shelf = state->shelves[graphic.shelf_];
  // The last entry fills the gap, so its slot is corrected before it moves. This also holds when
  // the graphic is itself the last.
  shelf.back().graphic->shelfSlot_ = graphic.shelfSlot_;
  shelf[graphic.shelfSlot_] = shelf.back();
  shelf.pop_back();
  graphic.shelf_ = kNoShelf;
}

std::vector<Graphic*> WorldIndex::Query(Rect view) {
  std::vector<Graphic*> found;
  Query(view, found);
  return found;
}

void WorldIndex::Query(Rect view, std::vector<Graphic*>& found) {
  // The list is taken out first, because File puts graphics on shelves again.
  for (const Filed& waiting : std::exchange(state->shelves[kWaitingShelf], {}))
    File(*waiting.graphic);

  found.clear();
  const auto search = [&](int32_t shelf) {
    for (const Filed& filed : state->shelves[shelf]) {
      if (filed.bounds.Overlaps(view)) found.push_back(filed.graphic);
    }
  };
  search(kLooseShelf);
  // A row holds middles, so the search widens by the reach. With the view starting at 10, a
  // graphic 3 high with its middle at 8.6 shows up to 10.1, and its row 8 is found since 10 - 1.5
  // floors to 8.
  const int64_t first = FloorToInt(view.min.y - kReach);
  // At most 2048 rows, so that no shelf is searched twice and no graphic found twice.
  const int64_t last = std::min<int64_t>(FloorToInt(view.max.y + kReach), first + kRowShelves - 1);
  for (int64_t row = first; row <= last; ++row) search(RowShelf(row));
}

void WorldIndex::Put(Graphic& graphic, int32_t shelf, Rect bounds) {
  graphic.shelf_ = shelf;
  graphic.shelfSlot_ = state->shelves[shelf].size();
  state->shelves[shelf].push_back({&graphic, bounds});
}

void WorldIndex::File(Graphic& graphic) {
  graphic.shelf_ = kNoShelf;
  // Reading the placement is also what makes the node report its next change.
  const Affine& toWorld = graphic.GetNode().WorldTransform();
  if (Canvas::Of(graphic.GetNode())) return;
  if (!graphic.IsBounded()) return Put(graphic, kLooseShelf, kEverywhere);

  const Rect area = graphic.Area(kPixelsPerWorldUnit);
  const Rect bounds =
      toWorld.Bounds({area.min / kPixelsPerWorldUnit, area.max / kPixelsPerWorldUnit});
  const bool fitsRow = bounds.Size().y <= 2 * kReach;
  Put(graphic, fitsRow ? RowShelf(FloorToInt(bounds.Centre().y)) : kLooseShelf, bounds);
}

}  // namespace engine
