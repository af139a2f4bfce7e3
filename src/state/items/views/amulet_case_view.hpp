#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/util/array_2d.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class AmuletGridView;

/// An amulet's grid with the mark of its stat on each stat tile.
class AmuletCaseView : public Component {
 public:
  void Show(const AmuletInfo& amulet);

  /// Turns the amulet's effect tiles into cursed ones.
  void ShowCursedTiles(const AmuletInfo& amulet);

  Ref<AmuletGridView> grid;
  Array2D<Ref<Label>> gridStatTexts;
};

/// The ores that an amulet is made of, the main one first.
class AmuletMaterialsView : public Component {
 public:
  void Show(const AmuletInfo& amulet);

  std::vector<Ref<Image>> oreImgs;
};

}  // namespace game
