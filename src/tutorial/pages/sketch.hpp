#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/kit/surfaces.hpp"
#include "core/util/direction.hpp"
#include "tutorial/pages/tutorial_book.hpp"

/// Things to draw tutorial illustrations with. Positions are those of centres, from the middle of
/// the parent; anything of the kit may be used beside them.
namespace game::sketch {

/// A sprite in a square of `size`.
Image& Icon(Node& parent, std::string_view sprite, Vec2 at, float size = 128);

/// Outlined words, which can be read on any backdrop.
Label& Caption(Node& parent, kit::Words words, Vec2 at, float width = 300, float fontSize = 42);

Image& Arrow(Node& parent, Direction direction, Vec2 at, float size = 64);

/// A raised finger with its tip at `tip`, for `FingerAnim`.
Image& Finger(Node& parent, Vec2 tip, float size = 170);

/// One of the on-screen arrow buttons.
Image& Pad(Node& parent, Direction direction, Vec2 at, float size = 130);

/// The hero in a cell of `size`, with a gimlo pointing the way it faces. The gimlo is the child
/// "gimlo".
Node& Digger(Node& parent, Direction facing, Vec2 at, float size = 110);

// Backdrops, which fill the parent.

void Sky(Node& parent, bool ruin = false);
void Underground(Node& parent, bool ruin = false);
void Planks(Node& parent);

/// A cross-section of the ground, centred in its parent and drawn from a map, top row first:
///
///     ' ' open air    '.' dug out    '"' grass    '#' soil    '%' stone    'B' a crate
///     'T' a treasure box    '1'..'9' soil with the ore of that id
class Ground {
 public:
  Ground(Node& parent, const std::vector<std::string_view>& rows, float cellSize = 110,
         Vec2 at = {});

  /// The centre of a cell in the parent's space; rows count down from the top.
  Vec2 At(int column, int row) const;

  /// Throws when the map has no block there.
  Node& Block(int column, int row) const { return *blocks_.at({column, row}); }

 private:
  Vec2 topLeft_;
  float cellSize_;
  std::map<std::pair<int, int>, Ref<Node>> blocks_;
};

struct Step {
  std::string_view sprite;
  kit::Words caption;
  /// Draws a picture that no sprite holds in a square of the given size, in place of `sprite`.
  std::function<Image&(Node& parent, Vec2 at, float size)> draw = {};
};

/// A whole illustration in one call: up to four pictures in a row that pulse in turn, with arrows
/// between them or without. It suits an illustration 300 high.
void Chain(const TutorialPage& page, const std::vector<Step>& steps);
void Lineup(const TutorialPage& page, const std::vector<Step>& steps);

}  // namespace game::sketch
