/*
 * Places the ready-made parts of tutorial pictures: icons, words, the hero, backdrops, block maps
 * and rows of steps. The helpers add nodes under a given parent, and nodes added later are drawn
 * over earlier ones, so the order of the calls sets the layering. Ground keeps its geometry and
 * its blocks so that later code can look up a cell. Chain and Lineup share Row, which places the
 * pictures and sets up their pulse.
 */
#include "tutorial/pages/sketch.hpp"

#include <fmt/format.h>

#include <array>

#include "core/data/common/common_data.hpp"
#include "core/motion/tween_method.hpp"

namespace game::sketch {
namespace {

constexpr Color kGimloSteel = Color::Hex(0xbfd0dc);
constexpr Color kTunnelShade = Color::Hex(0x3a261c);

kit::Place Square(Vec2 at, float size) { return kit::Center(at.x, at.y, size, size); }

// The names must follow the order of the Direction enumerators, since the value is used as an
// index. They end up in sprite names such as "icons/arrow_left".
std::string_view NameOf(Direction direction) {
  constexpr std::array kNames{"up", "right", "down", "left"};
  return kNames[static_cast<size_t>(direction)];
}

/// Lies at `at`, in cells from the hero, and is turned `degrees` from pointing down.
void AddGimlo(Node& hero, Vec2 at, float degrees) {
  // Offset and size scale with the hero: for a hero of 110, {0, -0.5} lies 55 below its centre and
  // the gimlo is 66 wide.
  const float size = hero.Size().x;
  Node& gimlo = kit::Box(hero, "gimlo", Square(at * size, 0.6f * size)).SetRotation(degrees);
  kit::Picture(gimlo, "blade", kit::Fill(), "player/gimlo_blade").SetColor(kGimloSteel);
  kit::Picture(gimlo, "handle", kit::Fill(), "player/gimlo_handle");
}

/// The sprites of a block, from the back to the front.
std::vector<std::string> LayersOf(char symbol) {
  constexpr const char* kSoil = "blocks/normal_00";
  if (symbol == '#') return {kSoil};
  if (symbol == '"') return {kSoil, "blocks/grass"};
  if (symbol == '%') return {"blocks/normal_05"};
  if (symbol == 'B') return {"blocks/crate", "blocks/crate_item"};
  if (symbol == 'T') return {"blocks/box_brown_0"};
  // Other symbols are taken for an ore id, so '3' gives soil under "ores/vein_03". Ground skips '
  // ' and '.' before it asks for layers.
  return {kSoil, fmt::format("ores/vein_0{}", symbol)};
}

void Row(const TutorialPage& page, const std::vector<Step>& steps, bool withArrows) {
  // Pictures are at most 300 apart and 170 in size. Three at that pitch stand at -300, 0 and 300,
  // with their arrows halfway, at -150 and 150.
  const float pitch = std::min((TutorialPage::kWidth - 20) / steps.size(), 300.0f);
  const float size = std::min(pitch - 70, 170.0f);
  std::vector<Ref<Image>> pictures;
  float x = -pitch * (steps.size() - 1) / 2;
  for (const Step& step : steps) {
    const float y = kit::IsEmpty(step.caption) ? 0 : 34;
    if (withArrows && !pictures.empty()) Arrow(page.art, Direction::Right, {x - pitch / 2, y}, 52);
    pictures.emplace_back(step.draw ? step.draw(page.art, {x, y}, size)
                                    : Icon(page.art, step.sprite, {x, y}, size));
    kit::Text(page.art, "caption", kit::Center(x, -size / 2 - 12, pitch - 28, 60), step.caption,
              kit::kBody.Size(38));
    x += pitch;
  }
  // The list is local to this function, so the script takes a copy.
  page.Animate([pictures](TutorialContents::ScriptedPage& script) {
    for (const Ref<Image>& picture : pictures) {
      script.seq.Append(TweenMethod::DoBeat(picture, 1.2f, 0.5f)).Wait(0.2f);
    }
  });
}

}  // namespace

Image& Icon(Node& parent, std::string_view sprite, Vec2 at, float size) {
  return kit::Picture(parent, "icon", Square(at, size), sprite);
}

Label& Caption(Node& parent, kit::Words words, Vec2 at, float width, float fontSize) {
  return kit::Text(parent, "caption", kit::Center(at.x, at.y, width, 1.5f * fontSize),
                   std::move(words), kit::kOutlined.Size(fontSize));
}

Image& Arrow(Node& parent, Direction direction, Vec2 at, float size) {
  Image& arrow = Icon(parent, fmt::format("icons/arrow_{}", NameOf(direction)), at, size);
  arrow.SetColor(kit::kGold);
  return arrow;
}

Image& Finger(Node& parent, Vec2 tip, float size) {
  const Sprite& sprite = CommonData::Entity().tutoTap0;
  Image& finger = kit::Picture(parent, "finger", kit::Sized(size, size), sprite);
  // The position is that of the pivot, so the sprite's own pivot is taken over to bring the
  // fingertip, and not the centre, to `tip`.
  finger.GetNode().SetPivot(sprite.Pivot()).SetPosition(tip);
  return finger;
}

Image& Pad(Node& parent, Direction direction, Vec2 at, float size) {
  return Icon(parent, fmt::format("ui/pad_{}", NameOf(direction)), at, size);
}

Node& Digger(Node& parent, Direction facing, Vec2 at, float size) {
  Node& hero = kit::Box(parent, "digger", Square(at, size));
  const bool sideways = facing == Direction::Left || facing == Direction::Right;
  // When the hero faces up, the gimlo is added before the body and lies behind it; in the other
  // cases it comes last and lies in front. The side view faces left, and a half turn about the
  // vertical axis makes it face right.
  if (facing == Direction::Up) AddGimlo(hero, {0, 0.55f}, 180);
  kit::Picture(hero, "body", kit::Fill(),
               fmt::format("player/{}_idle", sideways ? "side" : NameOf(facing)));
  kit::Picture(hero, "eyes", kit::Fill(),
               sideways ? "player/side_eyes_normal" : "player/eyes_normal");
  if (facing == Direction::Down) AddGimlo(hero, {0, -0.5f}, 0);
  if (sideways) AddGimlo(hero, {-0.45f, -0.2f}, -90);
  return facing == Direction::Right ? hero.SetTurn({0, 180}) : hero;
}

void Sky(Node& parent, bool ruin) {
  kit::Plate(parent, "sky", kit::Fill(), ruin ? "scenery/sky_ruin" : "scenery/sky");
}

void Underground(Node& parent, bool ruin) {
  kit::Plate(parent, "earth", kit::Fill(), ruin ? "scenery/band_ruin" : "scenery/band_0")
      .SetTiled();
}

void Planks(Node& parent) {
  kit::Plate(parent, "planks", kit::Fill(), "ui/wood_backdrop").SetTiled();
}

// The first row sets the width, so the rows should be equally long, and an empty map throws. For 7
// by 3 cells of 124 the first cell's centre is (-6, 2) * 62 = (-372, 124) from `at`.
Ground::Ground(Node& parent, const std::vector<std::string_view>& rows, float cellSize, Vec2 at)
    : topLeft_(at + Vec2(1.0f - rows.at(0).size(), rows.size() - 1.0f) * cellSize / 2.0f),
      cellSize_(cellSize) {
  // Made before the blocks so that it lies behind them. In an empty parent it is child 0, which
  // BlocksOf counts on.
  Node& tunnels = kit::Box(parent, "tunnels");
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      const char symbol = rows[row][column];
      if (symbol == ' ') continue;
      const kit::Place cell = Square(At(column, row), cellSize);
      // Cells with a block get a dark back too, which shows if the block is shrunk or taken away.
      kit::Plate(tunnels, "back", cell, "ui/white", kTunnelShade);
      if (symbol == '.') continue;
      Node& block = kit::Box(parent, "block", cell);
      for (const std::string& layer : LayersOf(symbol)) {
        kit::Picture(block, "layer", kit::Fill(), layer);
      }
      blocks_[{column, row}] = block;
    }
  }
}

// y grows upwards while rows count down, hence the minus.
Vec2 Ground::At(int column, int row) const { return topLeft_ + Vec2(column, -row) * cellSize_; }

void Chain(const TutorialPage& page, const std::vector<Step>& steps) { Row(page, steps, true); }

void Lineup(const TutorialPage& page, const std::vector<Step>& steps) { Row(page, steps, false); }

}  // namespace game::sketch
