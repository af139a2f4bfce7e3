/*
 * Builds the mark layers of the stage, those under the chips and those over them. Each layer is a
 * box on the stage's node with one display component, which is also entered in the stage's list of
 * displays. Stat and power marks get one node for each cell of the case, while effect marks are a
 * small set that is moved about when an amulet opens.
 */
#include "core/kit/surfaces.hpp"
#include "workshop/amulet/overlays/effect_marks.hpp"
#include "workshop/amulet/overlays/overlays_scene.hpp"
#include "workshop/amulet/overlays/tile_marks.hpp"
#include "workshop/amulet/stage/amulet_stage.hpp"

namespace game::AmuletMenu {
namespace {

using namespace kit;
using GridType = AmuletInfo::CaseGridType;

constexpr int kSide = kCaseGrid.side;

// Layers enter the stage's list in the order of these calls. The caller fills in the returned
// component, so it must do that before the first display update.
template <class T>
T& AddLayer(amuletStage& stage, std::string name) {
  T& overlay = Box(stage.GetNode(), std::move(name)).Add<T>();
  stage.stageDisplayClasses.emplace_back(overlay);
  return overlay;
}

// The marks start hidden on the default cell, and `PlaceMarks` moves them later. The margin insets
// the image and not the node, so the node keeps the size of a cell.
void DressEffectMarks(EffectTileMarks& layer, std::string_view cursed, float margin) {
  layer.cornerOffset = {42, 42};
  layer.cornerScale = 0.55f;
  layer.normalSprite = Sprite::Load("chips/mark_effect");
  layer.curseSprite = Sprite::Load(cursed);
  for (EffectTileMarks::Mark& mark : layer.marks) {
    mark.node = Box(layer.GetNode(), "mark", CellPlace({})).SetActive(false);
    mark.img = Picture(*mark.node, "image", Fill(margin), layer.normalSprite);
  }
}

void AddStatMarks(amuletStage& stage) {
  auto& layer = AddLayer<tileStatMark>(stage, "stat_marks");
  layer.tileColors = {{GridType::TileNormal, Color::Hex(0x2c815f)},
                      {GridType::TileHigh, Color::Hex(0x48a3b4)},
                      {GridType::TileMinus, Color::Hex(0xec6b30)}};
  layer.marks = Array2D<tileStatMark::Mark>(kSide, kSide);
  for (Cell cell : layer.marks.Cells()) {
    Image& disc = Picture(layer.GetNode(), "mark", CellPlace(cell), "ui/circle_inked");
    disc.GetNode().SetSize({92, 92});
    layer.marks[cell] = {disc, Text(disc.GetNode(), "stat", Fill(), {}, kBody.Size(54))};
  }
}

void AddPowerMarks(amuletStage& stage) {
  auto& layer = AddLayer<powerTileMark>(stage, "power_marks");
  layer.marks = Array2D<Ref<Node>>(kSide, kSide);
  for (Cell cell : layer.marks.Cells()) {
    layer.marks[cell] = Picture(layer.GetNode(), "mark", CellPlace(cell), "chips/mark_power")
                            .GetNode()
                            .SetSize({104, 104});
  }
}

}  // namespace

// The offset is measured from the parent's centre, so a parent has to be centred on the case for
// the square to land on its cell.
Place CellPlace(Cell cell) {
  const Vec2 centre = kCaseGrid.CellCentre(cell);
  return Center(centre.x, centre.y, kCaseGrid.cellSize, kCaseGrid.cellSize);
}

void AddMarksUnderChips(amuletStage& stage) {
  // A margin of 0 lets the bare mark fill its cell. The marks over chips are inset by 12 instead.
  DressEffectMarks(AddLayer<effectTileMarkCase>(stage, "bare_effects"), "chips/cell_curse", 0);
  auto& pulses = AddLayer<plugStatMark>(stage, "plug_pulses");
  pulses.texts = Array2D<Ref<Node>>(kSide, kSide);
  // This layer makes no nodes of its own: it borrows the stat texts of the stage's cells. Hence
  // the cells have to exist before this runs.
  for (Cell cell : pulses.texts.Cells())
    pulses.texts[cell] = stage.stageGrids[cell]->statText->GetNode();
}

void AddMarksOverChips(amuletStage& stage) {
  AddStatMarks(stage);
  AddPowerMarks(stage);
  auto& effects = AddLayer<effectTileMark>(stage, "covered_effects");
  // This sets the sprites that both effect layers share. The ones below belong to the covered
  // layer alone.
  DressEffectMarks(effects, "chips/mark_curse", 12);
  effects.normalSpriteHelp = Sprite::Load("chips/mark_effect_help");
  effects.normalSpriteHelpCover = Sprite::Load("chips/mark_effect_cover");
  effects.holySprite = Sprite::Load("chips/mark_holy");
  effects.curseSound = AudioClip::Load("effects/curse_gain");
  effects.holySound = AudioClip::Load("effects/curse_loss");
}

}  // namespace game::AmuletMenu
