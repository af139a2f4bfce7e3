/*
 * Builds the batch view: the big haniwa between two heaps of artifacts, the prompt to tap, and the
 * window that lists the results. BuildBatchView places the nodes and hands them, with bursts and
 * sounds, to the menu component that animates them. The window gets four row builders, for
 * haniwas, totems, unlocks and ruin coins, so that rows can be made to match the rewards. Parts of
 * a row that depend on its reward start empty or hidden. The creator is passed through to the
 * window, which keeps a reference to it, so it has to live as long as the view.
 */
#include "workshop/artifacts/batch/batch_scene.hpp"

#include "core/data/common/common_data.hpp"
#include "core/kit/controls.hpp"
#include "core/links/catalog_links.hpp"
#include "core/widgets/manual_layout.hpp"
#include "menu/framework/menu_scene.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/artifacts/artifact_creator.hpp"
#include "workshop/artifacts/artifact_parts.hpp"
#include "workshop/artifacts/batch/big_haniwa_open_menu.hpp"
#include "workshop/artifacts/batch/big_haniwa_reward.hpp"
#include "workshop/slot_parts.hpp"

namespace game {
namespace {

using namespace kit;

// The portrait ends at 22 + 170 = 192, which leaves a gap of 18 before the text.
constexpr float kTextLeft = 210;

// All rows have the same size, and the fixed offsets in the builders below count on it.
Node& AddRow(Node& list, std::string name, std::string_view surface = "ui/card") {
  return Panel(list, std::move(name), Sized(900, 220), surface).GetNode();
}

Place PortraitPlace() { return Left(22, 4, 170, 170); }

bigInspectSlot_haniwa& BuildHaniwaRow(Node& list) {
  Node& row = AddRow(list, "haniwa");
  auto& slot = row.Add<bigInspectSlot_haniwa>();
  slot.picture = BuildHaniwaView(Well(row, "picture", PortraitPlace()), 150);
  slot.lvText = Figure(row, "level", Right(24, 6, 150, 130), ArtifactText("Level"));
  // The three lines are 56 high and start at 20, 76 and 132, so they follow each other without a
  // gap or overlap.
  slot.stat0Text = Text(row, "head_stat", TopLeft(kTextLeft, 20, 500, 56), {}, kBody.Left());
  slot.stat1Text = Text(row, "body_stat", TopLeft(kTextLeft, 76, 500, 56), {}, kBody.Left());
  slot.enchaLocStrEvent =
      AddEnchantLine(row, TopLeft(kTextLeft, 132, 500, 56), kBody.Size(40).Left());
  // Hidden at first, since a haniwa may have no bonus enchant to name.
  slot.enchaLocStrEvent->GetNode().SetActive(false);
  return slot;
}

bigInspectSlot_totem& BuildTotemRow(Node& list) {
  Node& row = AddRow(list, "totem");
  auto& slot = row.Add<bigInspectSlot_totem>();
  slot.totemImg = Picture(Well(row, "picture", PortraitPlace()), "head", Fill(14));
  slot.nameText = Text(row, "name", Left(kTextLeft, 4, 490, 90), {}, kHeading.Size(50).Left());
  // Makes a tap on the name look the totem up.
  slot.nameText->GetNode().Add<ForceOpenTotemDicText>();
  slot.countText = Text(row, "count", Right(34, 4, 160, 90), {}, kHeading.Size(64).Right());
  return slot;
}

bigInspectSlot_unlockTotem& BuildUnlockRow(Node& list) {
  Node& row = AddRow(list, "unlock", "ui/card_gold");
  auto& slot = row.Add<bigInspectSlot_unlockTotem>();
  // The slot picks its heading from this array, so the order is part of its contract.
  slot.titelLocStrs = {ArtifactText("New"), ArtifactText("EnchantGained"), ArtifactText("LevelUp")};
  slot.nameText = Text(row, "name", TopLeft(36, 20, 480, 64), {}, kBody.Size(46).Left());
  slot.nameText->GetNode().Add<ForceOpenTotemDicText>();
  slot.newText =
      Text(row, "title", TopRight(36, 20, 340, 64), {}, kBody.Size(40).Tint(kRed).Right());
  // Covers the same lower part of the row as the head, level and enchant below. Both sets start
  // hidden, so the slot must switch on what its reward needs.
  slot.detailText = Text(row, "detail", Fill(36, 86, 36, 24), {}, kParagraph.Size(36));
  slot.detailText->GetNode().SetActive(false).Add<ForceOpenEnchantDicText>();
  // Head, level and enchant stand side by side: the head ends at 144, the level spans 154 to 250,
  // and the enchant starts at 280.
  slot.totemImg = Picture(row, "head", BottomLeft(36, 28, 108, 108));
  slot.rankImg = Picture(row, "level", BottomLeft(154, 32, 96, 96));
  slot.enchaLocStrEvent = AddEnchantLine(row, BottomLeft(280, 44, 580, 70), kBody.Size(46).Left());
  slot.totemImg->GetNode().SetActive(false);
  slot.rankImg->GetNode().SetActive(false);
  slot.enchaLocStrEvent->GetNode().SetActive(false);
  return slot;
}

bigInspectSlot_ruinCoin& BuildCoinRow(Node& list) {
  Node& row = AddRow(list, "ruin_coins", "ui/card_gold");
  auto& slot = row.Add<bigInspectSlot_ruinCoin>();
  // The caption is fixed; the slot fills in just the amount.
  Text(row, "caption", TopBand(22, 56, 36), ArtifactText("Surplus"), kBody.Size(38));
  slot.countText = Text(row, "count", Bottom(0, 30, 600, 110), {}, kHeading.Size(76));
  slot.endSound = AudioClip::Load("effects/coins");
  return slot;
}

bigHaniwaReward& BuildRewardWindow(Node& view, artifactCreator& creator) {
  // The space kept free at the bottom is that of the menu's button row.
  Node& window =
      Panel(view, "rewards", Fill(30, 80, 30, kMenuButtonRoom), "ui/window_dark").GetNode();
  auto& reward = window.Add<bigHaniwaReward>();
  reward.artifactCreator = creator;
  reward.scrollRect = Scroller(window, "list", Fill(30, 72, 30, 36));
  // The layout sits on the scrolled content, not on the window, so rows must be added under that
  // content to be arranged.
  reward.listLayout = reward.scrollRect->content->Add<ManualVerticalLayout>(8, 8, 6);
  // Covers the whole window, list included, so while it is active it takes the touches that would
  // scroll the list.
  reward.scrollBlocker = AddTapArea(window, "blocker");
  // The negative offset lifts the plate 60 above the window's top edge, so half of its height
  // overlaps the window.
  TitlePlate(window, ArtifactText("Result"), Top(0, -60, 640, 120));
  // These are the builders themselves, not finished rows; each call adds a new row to the list it
  // is given.
  reward.bigInspectSlot_Haniwa = BuildHaniwaRow;
  reward.bigInspectSlot_Totem = BuildTotemRow;
  reward.bigInspectSlot_UnlockTotem = BuildUnlockRow;
  reward.bigInspectSlot_RuinCoin = BuildCoinRow;
  reward.openWindowSound = AudioClip::Load("effects/big_chest_open");
  reward.getSoundNormal = AudioClip::Load("effects/get_item");
  reward.getSoundBig = AudioClip::Load("effects/reward");
  reward.getSoundRuinCoin = AudioClip::Load("effects/get_ruin_coin");
  return reward;
}

bigHaniwaOpenMenu::Heap BuildHeap(Node& view, ArtifactType type, float x) {
  const Sprite& sprite = CommonData::Entity().GetArtifactData(type).openEyeSprite;
  Node& heap = Box(view, "heap", Center(x, 470, 360, 260));
  // Two artifacts side by side and a third, added last, raised between them.
  for (const Vec2& at : {Vec2(-92, 6), Vec2(92, 6), Vec2(0, 40)}) {
    Picture(heap, "artifact", Center(at.x, at.y, 220, 220), sprite);
  }
  return {.artifactRTM = heap,
          .animArtifactRTM = Picture(view, "flyer", Sized(220, 220), sprite).GetNode().SetScale(0),
          .artifactCountText = Text(heap, "count", Bottom(0, -80, 320, 100), {}, kTitle.Size(80))};
}

}  // namespace

bigHaniwaOpenMenu& BuildBatchView(Node& view, artifactCreator& creator) {
  auto& batch = view.Add<bigHaniwaOpenMenu>();
  Node& giant = Box(view, "big_haniwa", Center(0, -220, 720, 675));
  AddRays(giant, 1100, 0.3f);
  Picture(giant, "figure", Fill(), "buildings/artifact_big");
  batch.bigHaniwaRTM = giant;
  // The menu casts an index into this array to ArtifactType when it counts, so the order must
  // follow that enum.
  batch.heaps = {BuildHeap(view, ArtifactType::Haniwa, -250),
                 BuildHeap(view, ArtifactType::Totem, 250)};
  // They go off one after another in this order, spread around the big haniwa.
  batch.openParticles = {
      AddShardBurst(view, {-200, 180}, kClay), AddShardBurst(view, {220, -60}, kGreen),
      AddShardBurst(view, {-160, -180}, kBlue), AddShardBurst(view, {60, 160}, kRed)};

  // The title and the hand share one node, so the menu hides both together when the opening
  // starts.
  batch.titleTextOb = Box(view, "prompt");
  AddMenuTitle(*batch.titleTextOb, ArtifactText("TapToIdentifyAll"));
  AddTapHint(*batch.titleTextOb, {330, -480});
  batch.tapPanel = AddTapArea(view, "tap", Fill(0, kMenuTitleRoom, 0, kMenuButtonRoom));
  batch.bigHaniwaReward = BuildRewardWindow(view, creator);
  batch.moveSound = AudioClip::Load("effects/whoosh");
  batch.setSound = AudioClip::Load("effects/haniwa_set");
  batch.readySound = AudioClip::Load("effects/charge");
  batch.openSound = AudioClip::Load("effects/burst");
  return batch;
}

}  // namespace game
