/*
 * Builds the screen for opening many boxes at once: the tap area, the chest with its animation, a
 * heap for each rank, the prompt and the result window. BuildBigChest puts them together and fills
 * the fields of boxOpenBigChestMenu, whose InitSet must still be called to connect the tap. The
 * chest's animation and the waits in ChestMoveAnim share their timing without sharing constants,
 * so a change to one needs the same change in the other.
 */
#include "workshop/boxes/big_chest_scene.hpp"

#include "base/shop_parts/shop_scene.hpp"
#include "core/data/common/common_data.hpp"
#include "core/kit/controls.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/tween/animator/animator.hpp"
#include "workshop/boxes/big_chest_reward_window.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kHeapSide = 230;
// The rays, the shadow and the chest are all placed from this height, so they move together.
constexpr float kChestY = -270;

LocString Entry(const char* key) { return LocString("Building_BoxOpen", key); }

bigChestRewardSlot::RewardCell AddCell(Node& row, const Place& place, float iconSide) {
  Node& node = Box(row, "cell", place).SetActive(false);
  Image& background = Plate(node, "well", Fill(), "ui/inset_paper", kWhite.WithAlpha(0));
  Node& content = Box(node, "content", Center(0, 0, 380, 120)).SetScale(0);
  // The wide cell's icon reaches from -178 to -62 around the middle of the content, and the count
  // starts at -190 + 150 = -40, to the right of it.
  return {node, background, content, Picture(content, "icon", Center(-120, 0, iconSide, iconSide)),
          Text(content, "count", Fill(150, 0, 0, 0), {}, kHeading.Left())};
}

bigChestRewardSlot& BuildRow(Node& parent) {
  Node& row = Box(parent, "row", Sized(820, 140));
  auto& slot = row.Add<bigChestRewardSlot>();
  // The order has to match SlotType, which SetDisplay uses as the index. The wide cell and the two
  // halves lie over each other, so a row shows one kind or the other. The ore icons are 88 wide,
  // and SetDisplay enlarges them by 1.3 to about 114, close to the 116 of the wide cell.
  slot.cells = {AddCell(row, Fill(), 116), AddCell(row, Column(0, 2, 12), 88),
                AddCell(row, Column(1, 2, 12), 88)};
  return slot;
}

bigChestRewardWindow& BuildResult(Node& screen) {
  const Place place = Fill(70, kMenuTitleRoom + 30, 70, kMenuButtonRoom + 10);
  Node& body = Panel(screen, "result", place, "ui/window").GetNode();
  auto& window = body.Add<bigChestRewardWindow>();
  Text(body, "heading", TopBand(44, 90, 50), Entry("Result"), kHeading);
  window.scrollRect = Scroller(body, "rows", Fill(34, 140, 34, 44));
  window.slotParent = window.scrollRect->content->Add<ManualVerticalLayout>(6, 6, 12);
  // Handed over as a function, so a row is built whenever SetSlot asks for one.
  window.slotTemplate = BuildRow;
  window.openWindowSound = AudioClip::Load("effects/reward");
  window.getCoin = AudioClip::Load("effects/coins");
  window.getOre = AudioClip::Load("effects/get_ore");
  window.getOther = AudioClip::Load("effects/get_item");
  return window;
}

// It stands open, shuts at 0.34 s, rattles ever harder, and bursts open at 1.84 s.
Image& BuildChest(Node& screen) {
  // ChestMoveAnim waits 0.34 + 1.5 + 1.5 = 3.34 s from the start of this state, so the reward
  // window opens just after its last key.
  constexpr float kLength = 3.3f;
  Node& rays = Picture(screen, "rays", Center(0, kChestY + 60, 1100, 1100), "fx/rays")
                   .SetColor(kGold)
                   .GetNode()
                   .SetScale(0);
  Plate(screen, "shadow", Center(0, kChestY - 250, 620, 130), "ui/shadow");
  const auto frames = CommonData::Entity().GetTreasureBoxAnimSprites(BoxRank::Gold).sprites;
  // The last frame is the open chest, and frame 0 the shut one. The index is a float because the
  // animation runs between the two.
  const auto open = static_cast<float>(frames.size() - 1);
  Image& chest = Picture(screen, "chest", Center(0, kChestY, 540, 540), frames.back());
  Node& node = chest.GetNode();

  KeyFrames<float> rattle{{0.5f, 0}};
  // The angle grows with each step and changes sides: 0.7 at 0.6 s, -1.4 at 0.7 s and so on to
  // -8.4 at 1.7 s. The key after the loop sets the chest straight before it bursts open.
  for (int i = 1; i <= 12; ++i) rattle.push_back({0.5f + 0.1f * i, (i % 2 ? 0.7f : -0.7f) * i});
  rattle.push_back({1.8f, 0});

  auto& animator = node.Add<Animator>();
  animator.AddState("rest");
  // The value is a position between frames, rounded to pick a picture. The callback keeps its own
  // copy of the frames, since it runs long after this function has returned.
  animator.AddState(boxOpenBigChestMenu::kChestState, kLength)
      .Value(chest, {{0, open}, {0.34f, 0}, {1.76f, 0}, {1.9f, open}},
             [&chest, frames](float frame) { chest.SetSprite(frames.at(RoundToInt(frame))); })
      .Rotation(node, rattle)
      .Stretch(node, {{0.3f, {1, 1}},
                      {0.38f, {1.1f, 0.9f}},
                      {0.5f, {1, 1}},
                      {1.76f, {1.12f, 0.86f}},
                      {1.9f, {0.94f, 1.16f}},
                      {2.2f, {1, 1}}})
      .Scale(rays, {{1.8f, 0}, {2.1f, 1, Ease::OutBack}, {3, 1}, {kLength, 0}})
      .Rotation(rays, {{1.8f, 0}, {kLength, 50, Ease::Linear}});
  return chest;
}

boxOpenBigChestMenu::Heap BuildHeap(Node& screen, int rank) {
  const Sprite sprite = CommonData::Entity().GetTreasureBoxSprite(static_cast<BoxRank>(rank));
  // Ranks 0, 1 and 2 stand at -320, 0 and 320, which leaves 90 units between pictures of 230.
  const Place place = Center((rank - 1) * 320.f, 440, kHeapSide, kHeapSide);
  Node& icon = Picture(screen, "heap_" + std::to_string(rank), place, sprite).GetNode();
  Label& count = Text(icon, "count", BottomBand(-86, 80, -30), {}, kTitle);
  // The flyer starts on top of the icon at scale 0, unseen until PourIn. It hangs on the screen
  // and not on the icon, so it does not shrink with it as the count does.
  return {icon, count, Picture(screen, "flyer", place, sprite).GetNode().SetScale(0)};
}

}  // namespace

boxOpenBigChestMenu& BuildBigChest(Node& page) {
  Node& screen = Box(page, "big_chest");
  auto& menu = screen.Add<boxOpenBigChestMenu>();
  // The image is clear, so the area shows nothing of its own over the shop's body.
  menu.tapArea = Box(screen, "tap_area", ShopBodyPlace()).Add<Image>(Sprite(), kClear).GetNode();
  menu.bigChestImage = BuildChest(screen);
  for (int rank = 0; rank < kBoxRankCount; ++rank) menu.heaps[rank] = BuildHeap(screen, rank);
  menu.tapTextOb =
      Text(screen, "prompt", Center(0, 110, 960, 100), Entry("TapBig"), kTitle).GetNode();
  // Started once and repeated for good; OpenMenu and OpenBigChest merely switch the prompt on and
  // off.
  ScaleTo(menu.tapTextOb, 1.06f, 0.6f).Eased(Ease::InOutSine).Yoyo(kForever);
  menu.bigChestRewardWindow = BuildResult(screen);
  menu.chestsMoveSound = AudioClip::Load("effects/whoosh");
  menu.putawayChestsSound = AudioClip::Load("effects/get_chest");
  menu.boxCloseSound = AudioClip::Load("effects/landing");
  menu.boxOpenSound = AudioClip::Load("effects/big_chest_open");
  return menu;
}

}  // namespace game
