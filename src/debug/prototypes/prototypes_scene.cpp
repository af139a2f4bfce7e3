/*
 * Builds the samples on the prototypes tab, one function for each entry. AddPrototypes registers
 * them by name, and a builder gets a node to fill and the controls to which it may add settings
 * and buttons. World samples are placed by the player's position, while interface samples go on
 * the tool canvas. The components attached here hold the behaviour; the builders supply the
 * children that they work on.
 */
#include <fmt/format.h>

#include "core/kit/buttons.hpp"
#include "core/widgets/builder_aids.hpp"
#include "debug/panel/tool_widgets.hpp"
#include "debug/prototypes/followers.hpp"
#include "debug/prototypes/look_tests.hpp"
#include "debug/tool_groups.hpp"
#include "engine/physics/body.hpp"
#include "engine/tween/animator/animator.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/player_manager.hpp"

namespace game {
namespace {

constexpr int kGhostCount = 6;
constexpr int kSealPieceCount = 3;
constexpr int kChipColumns = 7;
constexpr float kChipPitch = 130;

Vec2 PlayerPlace() { return PlayerManager::Entity().GetNode().WorldPosition(); }

/// Returns the figure that bobs inside the follower.
Node& AddFollower(Node& parent) {
  // Starts on the player, so that the follower does not have to cross the map to catch up.
  Node& follower = parent.AddChild("follower").SetPosition(PlayerPlace());
  Node& figure = follower.AddChild("figure").SetScale(0.5f);
  // The animator sits on the follower, where FollowerPrototype sets its speed, but it moves only
  // the inner figure. The bob is therefore added to the trailing motion instead of fighting over
  // the same position.
  follower.Add<Animator>()
      .AddState("bob", 3)
      .Position(figure, {{0, {0, 0}}, {1.5f, {0, 0.1f}}, {3, {0, 0}}})
      .Loop();
  return figure;
}

void BuildGhosts(Node& node, ToolControls&) {
  for (int i = 0; i < kGhostCount; ++i) {
    // The six ghosts share three sprites, in the order 0, 1, 2, 0, 1, 2.
    AddWorldSprite(AddFollower(node), fmt::format("ruin/ghost_{}_item", i % 3),
                   world_order::kCompanion);
  }
  // The component collects the children of the node once, in its first frame, so all followers
  // have to be there by then.
  node.Add<ghost>();
}

void BuildHaniwas(Node& node, ToolControls&) {
  for (const char* kind : {"00", "01"}) {
    Node& figure = AddFollower(node);
    AddWorldSprite(figure, fmt::format("haniwa/body_{}", kind), world_order::kCompanion,
                   {0, -0.3f});
    AddWorldSprite(figure, fmt::format("haniwa/head_{}", kind), world_order::kCompanion, {0, 0.3f});
  }
  node.Add<haniwas>();
}

void BuildSealBall(Node& node, ToolControls& controls) {
  node.SetPosition(PlayerPlace() + Vec2{0, 3});
  for (int i = 0; i < kSealPieceCount; ++i) {
    // The pieces start static and stay put until Force releases them; ResetPos makes them static
    // again and stacks them at the node's origin.
    AddWorldSprite(node, fmt::format("blocks/seal_piece_{}", i), world_order::kEffect)
        .GetNode()
        .Add<Body>(BodySettings{.isStatic = true, .radius = 0.2f, .mass = 0.3f});
  }
  auto& test = node.Add<sealBallTest>();
  controls.Button("ResetPos", test, &sealBallTest::ResetPos)
      .Button("Force", test, &sealBallTest::Force);
}

void BuildFilterButton(Node& node, ToolControls& controls) {
  auto& test = kit::ButtonFace(ToolCanvas(node), "sample", kit::Top(0, 220, 320, 130),
                               {.skin = kit::Skin::Paper, .text = "Filter"})
                   .Add<filterButtonTest>();
  // SetSeq reads these values while it builds the sequence, so a change shows only after the
  // button is pressed again.
  controls.Setting("rotNum", test.rotNum)
      .Setting("rotCount", test.rotCount)
      .Setting("animTime", test.animTime)
      .Setting("interval0", test.interval0)
      .Setting("interval1", test.interval1)
      .Button("SetSeq", test, &filterButtonTest::SetSeq);
}

void BuildBlockLooks(Node& node, ToolControls& controls) {
  // One to the left, so that the three columns stand at -1, 0 and 1 around the player.
  node.SetPosition(PlayerPlace() + Vec2{-1, 2});
  for (int i = 0; i < 9; ++i) {
    // Fills a three by three square row by row: i = 5 gives column 2, row 1.
    AddWorldSprite(node, "blocks/normal_00", world_order::kEffect, Vec2(Cell{i % 3, i / 3}));
  }
  auto& test = node.Add<blockLooksTest>();
  test.blockSprite = Sprite::Load("blocks/normal_00");
  controls.settings.push_back({"blockSprite", [&test] { return test.blockSprite.Name(); },
                               [&test](const std::string& name) {
                                 // A name without a sprite leaves the last one in place. Both
                                 // lambdas hold a reference to the component, so they may run only
                                 // while it exists.
                                 if (Sprite::Exists(name)) test.blockSprite = Sprite::Load(name);
                                 test.OnValidate();
                               }});
}

void BuildChipSheet(Node& node, ToolControls&) {
  // 35 / 7 = 5 rows. The division drops a remainder, so a chip count that is no multiple of
  // kChipColumns would need rounding up to keep its last row on the card.
  constexpr int kRows = debugTemp::kChipCount / kChipColumns;
  Node& sheet =
      kit::Card(ToolCanvas(node), "chips",
                kit::TopLeft(20, 170, kChipColumns * kChipPitch + 40, kRows * kChipPitch + 40));
  Node& grid = kit::Box(sheet, "grid", kit::Fill(30));
  for (int i = 0; i < debugTemp::kChipCount; ++i) {
    // Row by row, as debugTemp pairs children with records by their order: i = 9 is cell (2, 1),
    // at 260, 130. A picture is 110 wide in a pitch of 130, which leaves gaps of 20.
    const Vec2 at = Vec2(Cell{i % kChipColumns, i / kChipColumns}) * kChipPitch;
    kit::Picture(grid, "chip", kit::TopLeft(at.x, at.y, kChipPitch - 20, kChipPitch - 20));
  }
  // Attached to the grid and not to the card, because debugTemp takes the direct children of its
  // own node as the chips.
  grid.Add<debugTemp>();
}

void BuildLayoutSample(Node& node, ToolControls& controls) {
  auto& layout =
      kit::Card(ToolCanvas(node), "row", kit::Top(0, 200, 900, 160)).Add<ContentsLayoutAlignment>();
  layout.alignmentType = ContentsLayoutAlignment::AlignmentType::Horizontal;
  // The same size as the slot that contentsTemplate makes; change the two together.
  layout.templateSize = {120, 120};
  layout.maring0 = layout.margin1 = layout.space = 20;
  layout.contentsTemplate = [](Node& parent) -> Node& {
    return kit::Slot(parent, "sample", kit::Left(0, 0, 120, 120)).GetNode();
  };
  controls.Setting("maring0", layout.maring0)
      .Setting("margin1", layout.margin1)
      .Setting("space", layout.space)
      .Button("SetLayout", layout, &ContentsLayoutAlignment::SetLayout)
      .Button("TestCreate", layout, &ContentsLayoutAlignment::TestCreate)
      .Button("TestDestroy", layout, &ContentsLayoutAlignment::TestDestroy);
}

void BuildNativeSizeSample(Node& node, ToolControls& controls) {
  auto& aid = kit::Plate(ToolCanvas(node), "sample", kit::Top(0, 220, 260, 120), "items/coin")
                  .GetNode()
                  .Add<ImageSetNativeSize>();
  controls.Button("SetNativeSizeByWidth", aid, &ImageSetNativeSize::SetNativeSizeByWidth)
      .Button("SetNativeSizeByHeight", aid, &ImageSetNativeSize::SetNativeSizeByHeight);
}

}  // namespace

void AddPrototypes(ToolGroup& group) {
  group.Add("ghost", BuildGhosts);
  group.Add("haniwas", BuildHaniwas);
  group.Add("sealBallTest", BuildSealBall);
  group.Add("filterButtonTest", BuildFilterButton);
  group.Add("blockLooksTest", BuildBlockLooks);
  group.Add("debugTemp", BuildChipSheet);
  group.Add("ContentsLayoutAlignment", BuildLayoutSample);
  group.Add("ImageSetNativeSize", BuildNativeSizeSample);
}

}  // namespace game
