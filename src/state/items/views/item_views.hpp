#pragma once

#include <array>

#include "core/game.hpp"
#include "core/util/array_2d.hpp"
#include "state/items/item_fwd.hpp"

// The looks of the items, shared by every list, menu and notice. Each builder adds one centred
// node under a canvas and returns its component; place it through `GetNode()`. The pictures follow
// the node's size and take no touches.

namespace game {

class OreAmuletData;

/// A gimlo pointing down, its blade in the colour of its ores.
class GimloView final : public Component {
 public:
  Ref<Image> blade;

  void SetDisplay(const GimloInfo& gimlo);
  void SetColor(Color color);
};

/// A gimlo's rank as a row of stars.
class GimloRankView final : public Component {
 public:
  std::array<Ref<Image>, 5> stars;

  void SetDisplay(const GimloInfo& gimlo);
};

/// An energy cost as a row of pips: blue up to six, and red over them from there to twelve.
class gimloCostComponent final : public Component {
 public:
  static constexpr int MaxCost = 6;

  std::array<Ref<Image>, MaxCost> costImages;

  void SetCost(int cost);
  /// As in the run's equip display: only the cost's own pips show, the empty ones are hidden.
  void ShowOnlyCost(int cost);
};

/// The grid of a gimlo case or of an ore tree case, in a frame.
class CaseView final : public Component {
 public:
  Ref<Image> grid;

  void SetDisplay(const GimloCaseInfo& gimloCase);
  void SetDisplay(const OreTreeCaseInfo& treeCase);
};

/// An amulet's ornament in the colour of its materials.
class AmuletView final : public Component {
 public:
  Ref<Image> backing;
  Ref<Image> ornament;

  void SetDisplay(const AmuletInfo& amulet);
  void SetDisplay(const OreAmuletData* look, Color color);
};

/// The cells of an amulet's case, without its chips.
class AmuletGridView final : public Component {
 public:
  Array2D<Ref<Image>> cells;

  void SetDisplay(const AmuletInfo& amulet);
};

/// A haniwa: its head on its body.
class HaniwaView final : public Component {
 public:
  Ref<Image> head;
  Ref<Image> body;

  void SetDisplay(const HaniwaInfo& haniwa);
};

// `side` is that of the square that the picture fills.
GimloView& BuildGimloView(Node& parent, float side);
CaseView& BuildGimloCaseView(Node& parent, float side);
CaseView& BuildOreTreeCaseView(Node& parent, float side);
AmuletView& BuildAmuletView(Node& parent, float side);
AmuletGridView& BuildAmuletGridView(Node& parent, float side);
HaniwaView& BuildHaniwaView(Node& parent, float side);

/// The row is five times as wide as it is high.
GimloRankView& BuildGimloRankView(Node& parent, float height);
/// The row is 3.6 times as wide as it is high.
gimloCostComponent& BuildGimloCost(Node& parent, float height);

}  // namespace game
