/*
 * Builds the tree's node hierarchy and wires its look components to it. Five young stages each get
 * a trunk and one leaf sprite, while the last stage gets a crown of fourteen rows that are resized
 * at run time. Stages, colours and the crown component share the same renderers, so each leaf must
 * be registered with the colour component or lie under its row parent. Sorting orders are derived
 * from one another to keep trunk, case, leaves and falling ores in layers. The crown can also be
 * copied for the fall from the sky.
 */
#include "workshop/ore_tree/looks/looks_scene.hpp"

#include <fmt/format.h>

#include <array>

#include "core/kit/palette.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/tween/tween.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/events/fall/sky_fall_ore_tree.hpp"
#include "workshop/ore_tree/looks/look_parts.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"

namespace game {
namespace {

struct Stage {
  int level;
  float fallHeight;
  Vec2 caseHook;
};

// Levels must ascend, because the rank search stops at the first threshold it meets from the top.
// The first is 0, so a tree without any levels still has a stage.
constexpr std::array kYoungStages{Stage{0, 1, {-0.95f, 0.95f}}, Stage{20, 1.6f, {-0.75f, 1.3f}},
                                  Stage{60, 2.2f, {-1, 1.75f}}, Stage{140, 3, {-1.35f, 2.3f}},
                                  Stage{280, 3.8f, {-1.9f, 2.6f}}};
constexpr Stage kLastStage{500, 5.5f, {-2.2f, 4.85f}};

// Row r of the crown lies at 5.5 + 1.2 * r, so the last one, row 13, is at 21.1.
constexpr float kLowestRow = 5.5f;
constexpr float kRowStep = 1.2f;
constexpr int kHigherRows = 12;

// The tree stands behind its neighbours; lower rows of leaves lie over higher ones.
constexpr int kTrunkOrder = world_order::kScenery + 1;
constexpr int kLeafOrder = world_order::kBuilding - 2;
constexpr int kFallOrder = world_order::kBuilding + 5;
// The highest row has index kHigherRows + 1, as two rows come before the higher ones. Even that
// row must stay in front of the case picture, which is drawn at kTrunkOrder + 2.
static_assert(kLeafOrder - kHigherRows - 1 > kTrunkOrder + 2);

// Only places the row; its width is set later by `SetLastValue`.
SpriteRenderer& AddRow(Node& parent, int row) {
  return AddWorldSprite(parent, "ore_tree/canopy", kLeafOrder - row,
                        {0, kLowestRow + kRowStep * row});
}

// Appends the stages in order of growth, so the index in `obValueGroups` is the rank. The last
// stage must be added last, since `SetValue` treats the highest rank as the one with a widening
// crown.
void AddStages(Node& picture, oreTreeLookValue& growth, oreTreeLookLeafColor& color) {
  const auto add = [&](const Stage& stage, Node& node, SpriteRenderer& leaves) {
    growth.obValueGroups.push_back({stage.level, node, leaves, stage.fallHeight, stage.caseHook});
    color.leafSRens.emplace_back(leaves);
  };
  for (size_t rank = 0; rank < kYoungStages.size(); ++rank) {
    Node& node = picture.AddChild(fmt::format("stage_{}", rank));
    AddWorldSprite(node, fmt::format("ore_tree/trunk_{}", rank), kTrunkOrder);
    add(kYoungStages[rank], node,
        AddWorldSprite(node, fmt::format("ore_tree/leaves_{}", rank), kLeafOrder));
  }

  Node& node = picture.AddChild("last_stage");
  AddWorldSprite(node, "ore_tree/trunk_5", kTrunkOrder);
  Node& rows = node.AddChild("crown");
  auto& crown = rows.Add<oreTreeLookLastValue>();
  crown.bottomSRen = AddRow(rows, 0);
  crown.baseSRen = AddRow(rows, 1);
  // Both components point to the same node: one sets the widths of its children, the other their
  // colours. This is why the higher rows are not put into `leafSRens`.
  crown.lastLeafParent = color.lastLeafParent = rows.AddChild("higher_rows");
  // Rows 0 and 1 are the bottom and base rows, so the higher ones start at 2.
  for (int row = 0; row < kHigherRows; ++row) AddRow(*crown.lastLeafParent, row + 2);
  growth.oreTreeLookLastValue = crown;
  // `add` registers only the base row for colouring, so the bottom row has to be registered by
  // hand.
  color.leafSRens.push_back(crown.bottomSRen);
  // Ores fall across the base row, which starts wider than the bottom row: 7.1 against 5.5.
  add(kLastStage, node, *crown.baseSRen);
}

// Used as the template for one kind of ore. Sprite, glitter colour, rate, box width and lifetime
// are absent here because `InitSet` and `ActivateParticle` fill them in for the ore and the
// current leaves.
oreTreeFallParticle& BuildFallingOre(Node& parent) {
  Node& node = parent.AddChild("ore");
  auto& particle = node.Add<oreTreeFallParticle>();
  particle.mainParticle = node.Add<ParticleEmitter>(
      ParticleSettings{.loop = true,
                       .size = {0.34f, 0.44f},
                       .speed = {0.9f, 1.1f},
                       .direction = 270,
                       .spread = 16,
                       .spin = {-70, 70},
                       .alphaOverLife = Curve{{{0, 0}, {0.1f, 1}, {0.88f, 1}, {1, 0}}}},
      kFallOrder);
  // The glitter is both the wake of the main emitter and the `subParticle` that `InitSet` colours.
  // One order lower, it lies behind the ores.
  particle.subParticle = particle.mainParticle->wake =
      node.AddChild("glitter").Add<ParticleEmitter>(
          ParticleSettings{.sprites = {Sprite::Load("fx/twinkle")},
                           .rate = 5,
                           .radius = 0.16f,
                           .lifetime = {0.6f, 1},
                           .size = {0.16f, 0.3f}},
          kFallOrder - 1);
  return particle;
}

ParticleEmitter& AddFullSetGlow(Node& tree) {
  return tree.AddChild("full_set_glow")
      .Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("fx/twinkle")},
                                             .loop = true,
                                             .rate = 7,
                                             .radius = 1.3f,
                                             .lifetime = {1, 1.8f},
                                             .size = {0.25f, 0.55f},
                                             .color = {kit::kGold, kWhite},
                                             .speed = {0.2f, 0.6f},
                                             .outward = true,
                                             .sizeOverLife = Curve{{{0, 0}, {0.3f, 1}, {1, 0.3f}}}},
                            kFallOrder);
}

oreTreeLookCaseSprite& AddHangingCase(Node& picture) {
  Node& frame = AddWorldSprite(picture, "ore_tree/case_frame", kTrunkOrder + 1).GetNode();
  frame.SetScale(0.8f).SetRotation(-3);
  // The frame starts at -3 degrees and swings to 3 and back without end.
  RotateTo(frame, 3, 1.8f).Eased(Ease::InOutQuad).Yoyo(kForever);
  auto& hanging = frame.Add<oreTreeLookCaseSprite>();
  // The sprite stays empty until `SetSprite` receives a case. Being a child of the frame, the
  // picture swings along with it.
  hanging.caseSRen = frame.AddChild("case")
                         .SetPosition({0, -92 / kPixelsPerWorldUnit})
                         .Add<SpriteRenderer>(Sprite(), kTrunkOrder + 2)
                         .SetSize(Vec2(84 / kPixelsPerWorldUnit));
  return hanging;
}

// Copies rows with their size, colour and sorting order, so they overlap as in the original. Rows
// that are still too narrow are disabled and left out. Local positions suffice because
// "higher_rows" is added without an offset of its own, which puts its rows in the same frame as
// the two lowest.
std::vector<Ref<SpriteRenderer>> CopyCrown(const Node& crown, Node& copy) {
  std::vector<SpriteRenderer*> rows;
  crown.CollectBelow(rows);
  std::vector<Ref<SpriteRenderer>> copies;
  for (const SpriteRenderer* row : rows) {
    if (!row->IsEnabled()) continue;
    copies.emplace_back(
        AddWorldSprite(copy, "ore_tree/canopy", row->SortingOrder(), row->GetNode().Position()));
    copies.back()->SetTiled(row->Size()).SetColor(row->GetColor());
  }
  return copies;
}

}  // namespace

oreTreeLook& BuildOreTreeLook(building_OreTree& building) {
  Node& tree = building.GetNode();
  // The building's own sprite is emptied, but its node is kept as the parent of the stages and the
  // hanging case.
  Node& picture = building.modelSRenderer->SetSprite(Sprite()).GetNode();
  auto& look = tree.Add<oreTreeLook>();

  auto& color = tree.Add<oreTreeLookLeafColor>();
  color.normalColor = kOreTreeGreen;
  color.ruinColor = kOreTreePink;
  look.oreTreeLookLeafColor = color;
  look.oreTreeLookValue = tree.Add<oreTreeLookValue>();
  // Needs both components to exist, as it fills the stage list and the leaf list together.
  AddStages(picture, *look.oreTreeLookValue, color);

  look.oreTreeLookFallOre = tree.Add<oreTreeLookFallOre>();
  look.oreTreeLookFallOre->particleParent = tree.AddChild("falling_ores");
  // Passes the function itself; it runs once for each kind of ore, when that kind first falls.
  look.oreTreeLookFallOre->particleTemplate = BuildFallingOre;
  look.oreTreeLookFullSet = tree.Add<oreTreeLookFullSet>();
  look.oreTreeLookFullSet->particleSystem = AddFullSetGlow(tree);
  look.oreTreeLookCaseSprite = AddHangingCase(picture);
  return look;
}

void ConnectSkyFallTree(SkyFallOreTreeAnimManager& fall, const oreTreeLook& look) {
  Node& crown = look.oreTreeLookValue->oreTreeLookLastValue->GetNode();
  fall.copyBaseOb = crown;
  // The colour is read when the copy is built, not when the scene is, so it follows a later change
  // of stage mode. The lambda holds references, so the crown and `fall` must outlive its use.
  fall.buildCopy = [&crown, &fall](Node& copy) {
    fall.leafParticle->SetColor(crown.GetBelow<SpriteRenderer>()->GetColor());
    return CopyCrown(crown, copy);
  };
}

}  // namespace game
