/*
 * Builds the node tree of the top bar: wood, coin counter and dark cover, with a board hanging
 * below on cords and a rope to pull. BuildTopMenu makes the bar and its empty board;
 * AddBoardButton then widens that board for each button it adds. The builders pass their nodes on
 * to TopMenu, subBoard and pullRope through public fields.
 */
#include "board/top/top_menu_scene.hpp"

#include "board/top/pull_rope.hpp"
#include "board/top/sub_board.hpp"
#include "board/top/top_menu.hpp"
#include "core/kit/buttons.hpp"
#include "core/pause/sub_board_menu_base.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "core/scene/stage_layers.hpp"
#include "core/widgets/value_anim_text.hpp"
#include "engine/physics/rope.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/line.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/ui/layout.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kBoardHeight = 190;
/// The length of the cords that the board hangs on.
constexpr float kBoardDrop = 22;
/// The bar's rectangle takes in the board, so that both leave the screen together.
constexpr float kHangHeight = kBoardHeight + kBoardDrop + 4;
constexpr float kBoardPadding = 20;
constexpr Vec2 kButtonSize{168, 156};
constexpr float kButtonGap = 6;
/// Far enough from the edge to pass the map button when the board is down.
constexpr float kRopeInset = 236;
constexpr Vec2 kPullAreaSize{168, 320};
/// The wood reaches up behind a notch.
constexpr float kOverscan = 160;

void BuildRope(subBoard& board) {
  Node& node = Box(board.GetNode(), "rope", BottomRight(kRopeInset, 12, 0, 0));
  auto& line = node.Add<Line>();
  line.sprite = Sprite::Load("board/rope_link");
  line.width = 20;
  const Rope rope = HangRope(node, {.length = 170, .links = 6, .gravityScale = 1.6f});
  // The handle is a child of the rope's last point, so it follows the swinging end.
  Picture(*rope.points.back(), "handle", Center(0, -46, 96, 120), "board/rope_handle");

  auto& pull = node.Add<pullRope>();
  pull.lineRenderer = line;
  pull.points = rope.points;
  pull.endPointRb = rope.end;
  pull.fixPos = {-100, 130};
  board.pullRope = pull;

  // Centred on the rope: the near edge lies 236 - 84 = 152 from the board's right, half the area's
  // width short of the rope. The area reaches from the board's bottom edge to 320 below it.
  const Place aroundRope = BottomRight(kRopeInset - kPullAreaSize.x / 2, -kPullAreaSize.y,
                                       kPullAreaSize.x, kPullAreaSize.y);
  auto& tapArea = HitArea(board.GetNode(), "pull", aroundRope);
  tapArea.buttonSoundType = CustomButton::ButtonSoundType::None;
  tapArea.OnClickListener.Subscribe(&board, &subBoard::OnTap);
  board.tapArea = tapArea.GetNode().SetActive(false);
}

// The whole count bursts at time 0. World space leaves the flying dust behind while the board
// moves on.
ParticleEmitter& BuildDust(Node& board, std::string name, int count) {
  return Box(board, std::move(name), BottomBand(0, 0))
      .Add<ParticleEmitter>(ParticleSettings{.bursts = {{0, count}},
                                             .box = {560, 10},
                                             .lifetime = {0.6f, 1.1f},
                                             .size = {22, 40},
                                             .speed = {40, 200},
                                             .direction = -90,
                                             .spread = 110,
                                             .rotation = {0, 360},
                                             .spin = {-200, 200},
                                             .gravity = {0, -900},
                                             .worldSpace = true});
}

subBoard& BuildHangingBoard(Node& bar) {
  Node& node = bar.AddChild("board").SetAnchor({1, 0}).SetPivot({1, 1});
  // An empty board is 2 * 20 - 6 = 34 wide, a gap short of its padding, because each button adds
  // its width and one gap. One button gives 34 + 174 = 208, which is 20 + 168 + 20; two give 382,
  // with a single gap between them.
  node.SetSize({2 * kBoardPadding - kButtonGap, kBoardHeight + kBoardDrop});
  // The board's top stands 216 above the bar's bottom, level with the lower edge of the wood. The
  // board is 212 high, which leaves 4 beneath it.
  node.SetAnchoredPosition({-16, kHangHeight});
  auto& board = node.Add<subBoard>();
  board.group = node.Add<CanvasGroup>();
  board.openSound = AudioClip::Load("effects/board_open");
  board.closeSound = AudioClip::Load("effects/board_close");

  BuildRope(board);
  // Each cord runs from 64 above the board's top to 64 below it. The planks begin 22 down, so the
  // cord's last 42 overlap them.
  Plate(node, "cord", TopLeft(60, -64, 24, 128), "board/rope").SetTiled();
  Plate(node, "cord", TopRight(60, -64, 24, 128), "board/rope").SetTiled();
  // AddBoardButton finds this node by its name, so the two must change together.
  Panel(node, "planks", BottomBand(0, kBoardHeight), "board/board")
      .GetNode()
      .Add<LinearLayout>(Axis::Horizontal, kButtonGap);
  board.openParticle = BuildDust(node, "open_dust", 14);
  board.closeParticle = BuildDust(node, "close_dust", 7);
  return board;
}

void BuildBar(TopMenu& menu) {
  Node& bar = menu.GetNode();
  const Place wood = TopBand(0, kTopBarHeight);
  // The first strip runs from 160 above the bar to 40 below its top edge, so it overlaps the wood
  // without a seam.
  menu.backImgs = {Plate(bar, "behind_notch", TopBand(-kOverscan, kOverscan + 40), {}).SetTiled(),
                   Panel(bar, "wood", wood, {}).SetTiled().SetPatternScale(kTopBarHeight / 160)};

  Label& coins = Counter(bar, "coins", TopLeft(28, 22, 460, 92), "items/coin");
  bar.Add<topMenuCoinDisplay>().valueText = coins.GetNode().Add<ValueAnimText>();

  // Showing the cover takes two steps: activate the node and raise its group from 0. It spans the
  // wood, not the board.
  Node& cover = Box(bar, "cover", wood).SetActive(false);
  cover.Add<Image>(Sprite(), kDarkness.WithAlpha(0.6f));
  menu.coverOb = cover.Add<CanvasGroup>(0);
}

}  // namespace

TopMenu& BuildTopMenu(Node& root) {
  Node& safeArea = AddSafeArea(AddCanvas(root, "top", Layer::TopBar));
  Node& bar = Box(safeArea, "bar", TopBand(0, kTopBarHeight + kHangHeight).Pivot({0.5f, 1}));
  auto& menu = bar.Add<TopMenu>();
  menu.subBoard = BuildHangingBoard(bar);
  BuildBar(menu);
  return menu;
}

CustomButton& AddBoardButton(subBoard& board, std::string name, Words caption,
                             std::string_view icon) {
  Node& node = board.GetNode();
  // The board's pivot is at its right edge, so the added width goes to the left.
  node.SetWidth(node.Size().x + kButtonSize.x + kButtonGap);
  const Place place = Sized(kButtonSize.x, kButtonSize.y);
  Node& face = Panel(*node.Find("planks"), std::move(name), place, "board/plank").GetNode();
  Picture(face, "icon", Top(0, 12, 92, 92), icon);
  Text(face, "caption", BottomBand(10, 46, 6), std::move(caption), kOutlined.Size(32));
  // The newest button becomes the leftmost: adding A, B and C in turn shows C, B, A.
  return face.MakeFirstSibling().Add<CustomButtonSink>();
}

void AddBoardButton(subBoard& board, SubBoardMenuBase& menu, std::string_view icon) {
  CustomButton& button = AddBoardButton(board, menu.GetNode().Name(), menu.titleLocString(), icon);
  button.GetNode().Add<subBoardButton>().targetMenu = menu;
}

}  // namespace game
