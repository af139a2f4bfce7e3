/*
 * Builds small node trees for tutorial illustrations and queues the tween steps that move them.
 * The builders rest on one another: `Tile` lays a surface, cards, slots and gauges go on it, and
 * the node or label returned is what a page can animate later. The step helpers append to
 * `script.seq`, so the order of calls is the order on screen. The child names "blade" and
 * "caption" tie the builders to the code that finds those children again.
 */
#include "tutorial/pages/props.hpp"

#include <fmt/format.h>

#include "core/buttons/long_press_button_text.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/tween_method.hpp"
#include "tutorial/pages/parts/table_parts.hpp"

namespace game::sketch {
namespace {

kit::Place Around(Vec2 at, Vec2 size) { return kit::Center(at.x, at.y, size.x, size.y); }

}  // namespace

LocString Word(std::string_view key) { return LocString("Tutorial", fmt::format("Word_{}", key)); }

const EnchantData* EnchantNamed(std::string_view label) {
  const EnchantData* enchant = EnchantDataList::Entity().Find(label);
  if (!enchant) throw std::invalid_argument(fmt::format("There is no enchant \"{}\"", label));
  return enchant;
}

Node& Group(Node& parent, Vec2 at) { return kit::Box(parent, "group", Around(at, {})); }

Label& Note(Node& parent, kit::Words words, Vec2 at, float width, float fontSize) {
  return kit::Text(parent, "note", Around(at, {width, 1.5f * fontSize}), std::move(words),
                   kit::kBody.Size(fontSize));
}

Node& Tile(Node& parent, Vec2 at, Vec2 size, std::string_view sprite) {
  return kit::Plate(parent, "tile", Around(at, size), sprite).GetNode();
}

Node& EnergyGauge(Node& parent, Vec2 at, Vec2 size) {
  Node& trough = Tile(parent, at, size, "ui/meter_vertical_back");
  // The inset is a sixth of the width, so 9 on a gauge 56 wide. With the pivot at the middle of
  // the lower edge, a smaller Y scale drains the fill towards its foot.
  return kit::Plate(trough, "fill", kit::Fill(std::round(size.x / 6)).Pivot({0.5f, 0}),
                    "ui/meter_vertical_fill", kEnergy)
      .GetNode();
}

Node& ItemSlot(Node& parent, std::string_view sprite, Vec2 at, float size) {
  Node& slot = Tile(parent, at, {size, size}, "ui/slot");
  Icon(slot, sprite, {0, 6}, 0.68f * size);
  return slot;
}

Label& CountOn(Node& slot, std::string text) {
  return kit::Text(slot, "count", kit::BottomRight(12, 10, 130, 64), std::move(text),
                   kit::kOutlined.Right());
}

Node& Face(Node& parent, const kit::ButtonLook& look, Vec2 at, Vec2 size) {
  return kit::ButtonFace(parent, "face", Around(at, size), look);
}

Node& HoldFace(Node& parent, const kit::ButtonLook& look, Vec2 at, Vec2 size) {
  Node& face = Face(parent, look, at, size);
  auto& hint = face.Add<longPressButtonText>();
  // `look` must carry a text, for the hint needs the "caption" child, and that text must be a
  // LocString: `std::get` throws for another kind.
  hint.buttonText = face.Find("caption")->Require<Label>();
  hint.buttonStrLocString = std::get<LocString>(look.text);
  return face;
}

Node& Gimlo(Node& parent, Color color, Vec2 at, float size) {
  Node& gimlo = kit::Box(parent, "gimlo", Around(at, {size, size})).SetRotation(40);
  kit::Picture(gimlo, "blade", kit::Fill(), "player/gimlo_blade").SetColor(color);
  kit::Picture(gimlo, "handle", kit::Fill(), "player/gimlo_handle");
  return gimlo;
}

Image& BladeOf(Node& holder) { return holder.Find("blade")->Require<Image>(); }

Label& EnchantName(Node& parent, std::string_view label, Vec2 at, int lv, float width) {
  Label& text = Note(parent, {}, at, width, 38);
  auto& name = text.GetNode().Add<TutorialContents::setWindowEnchantName>();
  name.enchantData = EnchantNamed(label);
  name.enchantLv = lv;
  name.text = text;
  return text;
}

Node& GimloCard(Node& parent, Color color, Vec2 at, const std::vector<EnchantLine>& enchants,
                float width) {
  constexpr float kPitch = 54;
  Node& card = Tile(parent, at, {width, 290});
  Gimlo(card, color, {0, 62}, 130);
  // Two names stand at -32 and -86; a single one goes to -58, about midway between them.
  float y = enchants.size() > 1 ? -32 : -58;
  for (const EnchantLine& line : enchants) {
    EnchantName(card, line.label, {0, y}, line.lv, width - 24);
    y -= kPitch;
  }
  return card;
}

Node& Haniwa(Node& parent, int head, int body, Vec2 at, float height) {
  // At height 212 the unit is 1: the body, 128 high around -44, reaches down to -108, and the head
  // around 40 reaches up to 104.
  const float unit = height / 212;
  Node& figure = Group(parent, at);
  Icon(figure, fmt::format("haniwa/body_{:02}", body), {0, -44 * unit}, 128 * unit);
  Icon(figure, fmt::format("haniwa/head_{:02}", head), {0, 40 * unit}, 128 * unit)
      .GetNode()
      .SetName("head");
  return figure;
}

// `topLeft_` is the centre of the first cell: for 3 columns and 2 rows of 100 it lies 100 left of
// `at` and 50 above it. The float 1.0f keeps the unsigned sizes from wrapping below zero, and
// `at(0)` throws on an empty map.
CaseGrid::CaseGrid(Node& parent, const std::vector<std::string_view>& rows, float cellSize, Vec2 at)
    : topLeft_(at + Vec2(1.0f - rows.at(0).size(), rows.size() - 1.0f) * cellSize / 2.0f),
      cellSize_(cellSize) {
  constexpr float kFrame = 36;
  Tile(parent, at, Vec2(rows[0].size(), rows.size()) * cellSize + kFrame, "ui/grid_board");
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      const char symbol = rows[row][column];
      // A bonus cell is open too, so everything but '.' gets the open sprite, and the mark is
      // added on top.
      Icon(parent, symbol == '.' ? "ui/cell_closed" : "ui/cell_open", At(column, row), cellSize);
      if (symbol == '*') Icon(parent, "icons/enchant_mark", At(column, row), 0.7f * cellSize);
    }
  }
}

Node& Piece(Node& parent, int oreID, Vec2 at, float cellSize) {
  const OreData* ore = OreDataList::Get(oreID);
  const int length = ore->shapeInfo.shapeLength();
  // The integer division matters. A side of 3 gives 1 - 1 = 0, so the picture is centred on `at`;
  // a side of 4 gives 1.5 - 2 = -0.5, so it moves half a cell left and down.
  const float toMiddle = static_cast<float>(length - 1) / 2 - static_cast<float>(length / 2);
  const Vec2 centre = at + Vec2(toMiddle * cellSize);
  return kit::Picture(parent, "piece", Around(centre, Vec2(cellSize * static_cast<float>(length))),
                      ore->shapeSpriteRich)
      .GetNode();
}

void Press(Script& script, Image& finger, Node& button) {
  script.ChangeSprite(finger, "icons/finger_1");
  script.seq.Append(ScaleTo(button, 0.92f, 0.1f));
}

void Lift(Script& script, Image& finger, Node& button) {
  script.ChangeSprite(finger, "icons/finger_0");
  script.seq.Append(ScaleTo(button, 1, 0.1f));
}

void Click(Script& script, Image& finger, Node& button) {
  Press(script, finger, button);
  script.seq.Wait(0.2f);
  Lift(script, finger, button);
}

void PopUp(Script& script, Node& thing) {
  script.seq.Append(ScaleTo(thing, 1, 0.35f).Eased(Ease::OutBack));
}

void FlyInto(Script& script, Node& thing, Vec2 to) {
  // The shrinking starts at 0.3 s and takes 0.2 s, so it ends together with the 0.5 s flight.
  script.seq.Append(MoveTo(thing, to, 0.5f)).Join(ScaleTo(thing, 0, 0.2f).Delayed(0.3f));
}

void Strike(Script& script, Node& digger, Vec2 reach, Node& block) {
  // `reach` is an offset from where the digger stands, and the yoyo brings it back. The block
  // trembles from 0.1 s, shortly before the lunge is at its farthest.
  script.seq.Append(MoveTo(digger, reach, 0.14f).Relative().Yoyo())
      .Join(Shake(block, 0.25f, 6, 20).Delayed(0.1f));
}

void PulseInTurn(const TutorialPage& page, Nodes things, float scale) {
  page.Animate([things = std::move(things), scale](Script& script) {
    for (const Ref<Node>& thing : things) {
      script.seq.Append(TweenMethod::DoBeat(thing, scale, 0.5f)).Wait(0.25f);
    }
  });
}

void Merge(const TutorialPage& page, Nodes ingredients, Node& result, Node& reward) {
  reward.SetScale(0);
  page.Animate([ingredients = std::move(ingredients), &result, &reward](Script& script) {
    script.seq.Wait(1.2f);
    // Each call appends, so the ingredients leave one after another, half a second apiece. The
    // target is the result's position within its parent, so the ingredients need that same parent.
    for (const Ref<Node>& ingredient : ingredients) FlyInto(script, *ingredient, result.Position());
    script.seq.Append(TweenMethod::DoBeat(result, 1.12f, 0.3f));
    PopUp(script, reward);
    script.seq.Wait(2.2f);
  });
}

}  // namespace game::sketch
