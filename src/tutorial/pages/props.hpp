#pragma once

#include <string_view>
#include <vector>

#include "core/kit/buttons.hpp"
#include "tutorial/pages/sketch.hpp"

namespace game {
class EnchantData;
}

/// Likenesses of the game's items and menus for tutorial illustrations, and loops that many pages
/// share. Positions are those of centres, as in sketch.hpp.
namespace game::sketch {

using Script = TutorialContents::ScriptedPage;
using Nodes = std::vector<Ref<Node>>;

inline constexpr Color kSteelBlade = Color::Hex(0xbfd0dc);
inline constexpr Color kCopperBlade = Color::Hex(0xe8924f);
inline constexpr Color kJadeBlade = Color::Hex(0x6fd49a);
/// The colour of energy, as the gauge beside the hero shows it.
inline constexpr Color kEnergy = Color::Hex(0x5fe6a0);

/// The entry "Word_<key>" of the tutorials' table: a caption inside an illustration.
LocString Word(std::string_view key);

/// Throws when no enchant has that label.
const EnchantData* EnchantNamed(std::string_view label);

/// An empty node, to move or scale several things as one.
Node& Group(Node& parent, Vec2 at = {});

/// Dark words, for paper.
Label& Note(Node& parent, kit::Words words, Vec2 at, float width = 300, float fontSize = 40);

/// A nine-sliced surface to build on.
Node& Tile(Node& parent, Vec2 at, Vec2 size, std::string_view sprite = "ui/card");

/// An upright energy gauge. Returns the fill, which scales from its foot.
Node& EnergyGauge(Node& parent, Vec2 at, Vec2 size = {56, 170});

/// An item in its square, and the count in that square's corner.
Node& ItemSlot(Node& parent, std::string_view sprite, Vec2 at, float size = 170);
Label& CountOn(Node& slot, std::string text);

/// A button that cannot be pressed.
Node& Face(Node& parent, const kit::ButtonLook& look, Vec2 at, Vec2 size);
/// The same for a button that is held, with the hint under its localised text: make it 150 high.
Node& HoldFace(Node& parent, const kit::ButtonLook& look, Vec2 at, Vec2 size);

/// A gimlo alone. Its child "blade" has the colour.
Node& Gimlo(Node& parent, Color color, Vec2 at, float size = 150);
/// The blade of a `Gimlo` or of a `Digger`.
Image& BladeOf(Node& holder);

/// An enchant's underlined name, for paper.
Label& EnchantName(Node& parent, std::string_view label, Vec2 at, int lv = 1, float width = 260);

struct EnchantLine {
  std::string_view label;
  int lv = 1;
};

/// A gimlo over the names of its enchants, two at most, on a card 290 high.
Node& GimloCard(Node& parent, Color color, Vec2 at, const std::vector<EnchantLine>& enchants,
                float width = 250);

/// A companion, `height` from its feet to the top of its head. The head is the child "head".
Node& Haniwa(Node& parent, int head, int body, Vec2 at, float height = 212);

/// The grid of a gimlo case, drawn from a map, top row first:
///
///     '.' closed    'o' open    '*' the bonus cell
class CaseGrid {
 public:
  CaseGrid(Node& parent, const std::vector<std::string_view>& rows, float cellSize, Vec2 at = {});

  /// The centre of a cell in the parent's space; rows count down from the top.
  Vec2 At(int column, int row) const { return topLeft_ + Vec2(column, -row) * cellSize_; }

 private:
  Vec2 topLeft_;
  float cellSize_;
};

/// An ore's shape, with the middle cell of its square at `at`: for an even side, the cell above and
/// to the right of the middle.
Node& Piece(Node& parent, int oreID, Vec2 at, float cellSize);

// Steps of a loop.

/// The finger goes down on `button`, which sinks; `Lift` undoes that.
void Press(Script& script, Image& finger, Node& button);
void Lift(Script& script, Image& finger, Node& button);
/// A press and a lift.
void Click(Script& script, Image& finger, Node& button);
/// `thing`, which starts at scale 0, springs up.
void PopUp(Script& script, Node& thing);
/// `thing` flies to `to` and is gone.
void FlyInto(Script& script, Node& thing, Vec2 to);
/// A hit: `digger` lunges by `reach` and `block` trembles.
void Strike(Script& script, Node& digger, Vec2 reach, Node& block);

// Whole loops.

void PulseInTurn(const TutorialPage& page, Nodes things, float scale = 1.12f);
/// The `ingredients` fly into `result`, which pulses; `reward` then springs up.
void Merge(const TutorialPage& page, Nodes ingredients, Node& result, Node& reward);

}  // namespace game::sketch
