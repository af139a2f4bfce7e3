/*
 * Draws the pages of the amulet tutorials and registers them in the book under their names. A
 * drawing function puts pictures on page.art, adds a script component to page.root where something
 * should move, and gives that script the nodes in the order in which they are to pulse. The
 * scripts themselves only know these nodes, so positions and starting states are decided here.
 */
#include "tutorial/pages/amulets/amulet_tutorials.hpp"

#include <array>

#include "core/data/ore/ore_data.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "state/items/views/item_views.hpp"
#include "tutorial/pages/amulets/amulet_pages.hpp"
#include "tutorial/pages/amulets/case_sketch.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr int kTin = 3;
constexpr int kAgate = 4;
// Four pages draw these same three ores. Copper has to stay first: the finished amulet and the
// first stat mark are drawn as copper's, to agree with the first ore.
constexpr std::array kMaterials{kCopper, kAmber, kTin};

Node& OreIcon(Node& parent, int oreId, Vec2 at, float size = 128) {
  return kit::Picture(parent, "ore", kit::Center(at.x, at.y, size, size),
                      OreDataList::Get(oreId)->oreSprite)
      .GetNode();
}

Label& StatMark(Node& parent, AmuletStat stat, Vec2 at, const std::string& suffix = {}) {
  // A mark alone is drawn at size 110; with a second sprite behind it the size drops to 76, as
  // both share a box 260 wide.
  return kit::Text(parent, "stat", kit::Center(at.x, at.y, 260, 150),
                   AmuletStatExt::GetStatImgStr(stat) + suffix,
                   kit::kBody.Size(suffix.empty() ? 110 : 76));
}

void DrawWearing(const TutorialPage& page) {
  constexpr float kZoom = 1.8f;
  constexpr Vec2 kHeroAt{-190, -22};
  Sky(page.art);
  const Ground ground(page.art, {R"(""""""""")"}, 100, {0, -184});
  // The offset is scaled with the hero to keep the amulet on the same spot of his back: -190 + 26
  // * 1.8 = -143.2 and -22 + 27 * 1.8 = 26.6. It is drawn before him and so lies behind him.
  const Vec2 back = kHeroAt + Vec2(26, 27) * kZoom;
  kit::Picture(page.art, "amulet", kit::Center(back.x, back.y, 216 * kZoom, 216 * kZoom),
               OreAmuletDataList::Get(kCopper)->yokoSkinSprite)
      .SetColor(OreDataList::Get(kCopper)->oreColor);
  Digger(page.art, Direction::Left, kHeroAt, 128 * kZoom);
  auto& script = page.root.Add<amuletOreMat0>();
  float y = 140;
  for (AmuletStat stat : {AmuletStat::MoveSpeed, AmuletStat::CritChance, AmuletStat::BagSize}) {
    script.animTMs.emplace_back(
        StatMark(page.art, stat, {220, y}, "<sprite name=StatsUp>").GetNode());
    // The three marks end up at 140, 35 and -70, and pulse from the top down.
    y -= 105;
  }
}

void DrawWorkflow(const TutorialPage& page) {
  Chain(page, {{"items/amulet", TutorialText("AmuletFirstIntro_Choose")},
               {{},
                TutorialText("AmuletFirstIntro_Set"),
                [](Node& parent, Vec2 at, float size) -> Image& {
                  // Divided by the length of a chip, so that the whole chip and not one part of it
                  // takes up the size of the link's picture.
                  return OreChip(parent, kCopper, at, size / kChipLength);
                }},
               {"chips/cell_power", TutorialText("AmuletFirstIntro_Power")}});
}

void DrawChoice(const TutorialPage& page) {
  auto& script = page.root.Add<amuletOreMat0>();
  for (int i = 0; i < std::ssize(kMaterials); ++i) {
    // The centres are at -270, 0 and 270, so with a width of 250 a gap of 20 is left between
    // neighbours.
    script.animTMs.emplace_back(Ornament(page.art, kMaterials[i], {-270 + 270 * i, 0}, 250));
  }
}

void DrawCellKinds(const TutorialPage& page) {
  const CaseSketch board(page.art, {".n...", "..n.n", "nP..."}, 110, {-110, 0});
  // The single cell uses the board's size of 110, so it looks like one taken from the board. The
  // power cell pulses first.
  page.root.Add<amuletOreMat1>().animTMs = {
      Icon(page.art, "chips/cell_power", {310, 85}, 130).GetNode(),
      CaseSketch(page.art, {"n"}, 110, {310, -85}).Board()};
}

void DrawOwnAmulet(const TutorialPage& page) {
  auto& script = page.root.Add<amuletSelectCase2>();
  // The script keeps these pictures and replaces them if the player has an amulet. What is drawn
  // below is for a player without one.
  script.gridImgs =
      BuildAmuletGridView(kit::Box(page.art, "case", kit::Center(235, 0, 340, 340)), 340).cells;
  for (Cell cell : script.gridImgs.Cells()) {
    // Spreads the normal cells evenly: x is 0 in row 0, 3 in row 1 and 1 in row 2, and repeats
    // every five columns. The cell at (2, 2) is tested first and shows power whatever this gives.
    const bool normal = (cell.x + 2 * cell.y) % 5 == 0;
    script.gridImgs[cell]->SetSprite(cell == Cell(2, 2) ? "chips/cell_power"
                                     : normal           ? "chips/cell_normal"
                                                        : "chips/cell_empty");
  }
  Node& frame = kit::Card(page.art, "frame", kit::Center(-180, 0, 460, 170));
  script.oreImgs = BuildAmuletMaterials(frame, kit::Sized(420, 105)).oreImgs;
  for (int i = 0; i < std::ssize(script.oreImgs); ++i) {
    // Takes ores with consecutive numbers from copper on, so the ore list must reach as far as
    // there are slots.
    script.oreImgs[i]->SetSprite(OreDataList::Get(kCopper + i)->oreSprite);
  }
}

void DrawStatue(const TutorialPage& page) {
  // The script sends the hero to x = 100, which is the statue's x. If the statue moves, that
  // number in amuletGetNew0 must move with it.
  constexpr Vec2 kStatueAt{100, 0};
  const Ground ground(page.art, {"%%#%%%#%%", "%%%.....%", "#%%%%#%%%"}, 128,
                      kStatueAt - Vec2(128, 0));
  auto& script = page.root.Add<amuletGetNew0>();
  // Tin is last because the last look is the one on the statue when the hero reaches it, and the
  // amulet he gets below is tin's too.
  script.oreAmuletDatas = {OreAmuletDataList::Get(kAgate), OreAmuletDataList::Get(kTin)};
  script.pedestal = Icon(page.art, "blocks/pedestal_0", kStatueAt).GetNode();
  Node& statue = kit::Box(page.art, "statue", kit::Center(kStatueAt.x, kStatueAt.y + 14, 0, 0));
  // Starts at 15, the low point of the script's bob between 15 and 25, so the first rise begins
  // without a jump.
  script.animRTM = kit::Box(statue, "float", kit::Center(0, 15, 0, 0));
  script.amuImg = kit::Picture(*script.animRTM, "amulet", kit::Sized(170, 170),
                               script.oreAmuletDatas[0]->yokoSkinSprite);
  script.playerTM = Digger(page.art, Direction::Left, kStatueAt + Vec2(228, 0), 128);
  // Scale 0 hides it until the script pops it out. As a child of the statue, it moves along a path
  // measured from there.
  script.getAmuRTM = Ornament(statue, kTin, {}, 170).SetScale(0);
}

void DrawCatalogHint(const TutorialPage& page) {
  Chain(page, {{"icons/book", TutorialText("AmuletGoDic_Catalog")},
               {"ores/icon_01", TutorialText("AmuletGoDic_Ore")},
               {"items/amulet", TutorialText("AmuletGoDic_Amulet")}});
}

void DrawMaterials(const TutorialPage& page) {
  auto& script = page.root.Add<amuletOreMat0>();
  for (int i = 0; i < std::ssize(kMaterials); ++i) {
    // The ores stand at -330, -190 and -50, left of the arrow at 80. The amulet is added to the
    // list last, so it pulses after all its materials.
    script.animTMs.emplace_back(OreIcon(page.art, kMaterials[i], {-330 + 140 * i, 0}));
  }
  Arrow(page.art, Direction::Right, {80, 0});
  script.animTMs.emplace_back(Ornament(page.art, kCopper, {265, 0}, 270));
}

void DrawMaterialChips(const TutorialPage& page) {
  auto& script = page.root.Add<amuletOreMat1>();
  for (int i = 0; i < std::ssize(kMaterials); ++i) {
    const float x = -270 + 270 * i;
    OreIcon(page.art, kMaterials[i], {x, 125}, 110);
    Node& slate = Slate(page.art, {x, -60}, {220, 220});
    OreChip(slate, kMaterials[i], {}, 64);
    // The slate pulses and takes its chip along; the ore's icon above stays still.
    script.animTMs.emplace_back(slate);
  }
}

void DrawMaterialStats(const TutorialPage& page) {
  auto& script = page.root.Add<amuletOreMat2>();
  for (int i = 0; i < std::ssize(kMaterials); ++i) {
    script.animTMs.emplace_back(OreIcon(page.art, kMaterials[i], {-330 + 140 * i, 0}));
    // Added in the same pass as the icon, because the script pairs icons and stats by index.
    script.stats.push_back(
        AmuletInfoExt::ToCommonStats(OreAmuletDataList::Get(kMaterials[i])->amuletStatPlus));
  }
  Arrow(page.art, Direction::Right, {80, 0});
  Node& tile = Icon(page.art, "chips/cell_normal", {265, 0}, 210).GetNode();
  // Lies in the tile, at its centre. It starts with the stat of copper, the first ore, and the
  // script then rewrites it as each ore pulses.
  script.staText = StatMark(tile, OreAmuletDataList::Get(kCopper)->amuletStatPlus, {});
}

void DrawMainOre(const TutorialPage& page) {
  const OreAmuletData* look = OreAmuletDataList::Get(kCopper);
  auto& script = page.root.Add<amuletOreMat3>();
  script.anim0TM = OreIcon(page.art, kCopper, {-310, 0}, 160);
  Arrow(page.art, Direction::Right, {-170, 0});
  // The look, the raised stat and the lowered stat all come from the one ore on the left, so they
  // are in one list and pulse together after it.
  script.anim1TMs = {
      Ornament(page.art, kCopper, {-5, 0}, 200),
      StatMark(page.art, look->amuletStatPlus, {280, 62}, "<sprite name=StatsUp>").GetNode(),
      StatMark(page.art, look->amuletStatMinus, {280, -62}, "<sprite name=StatsDown>").GetNode()};
}

}  // namespace

void AddAmuletTutorials(TutorialBook& book) {
  book.Add(TutorialName::AmuletFirstIntro, {{460, DrawWearing}, {300, DrawWorkflow}});
  book.Add(TutorialName::AmuletSelectCase,
           {{300, DrawChoice}, {400, DrawCellKinds}, {380, DrawOwnAmulet}});
  book.Add(TutorialName::AmuletGetNew, {{380, DrawStatue}});
  book.Add(TutorialName::AmuletGoDic, {{300, DrawCatalogHint}});
  // These four pages build on each other: what an amulet is made of, the chips of those ores, the
  // stat each gives, and last what a single ore decides.
  book.Add(TutorialName::AmuletOreMat, {{300, DrawMaterials},
                                        {400, DrawMaterialChips},
                                        {300, DrawMaterialStats},
                                        {300, DrawMainOre}});
}

}  // namespace game
