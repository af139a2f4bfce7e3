/*
 * Builds the ore shop's page as a tree of nodes and wires its parts together. BuildOreShop adds
 * the page and a building tied to it, and leaves the contents to BuildPage, which runs when the
 * page is first opened. BuildPage makes the bag tray and the counter, then links them to each
 * other and to the menu, which reaches both through those links.
 */
#include "base/ore_shop/ore_shop_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/ore_shop/ore_shop_bag.hpp"
#include "base/ore_shop/ore_shop_menu.hpp"
#include "base/ore_shop/ore_shop_stage.hpp"
#include "base/shop_parts/shop_scene.hpp"
#include "core/kit/controls.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/particles/particle_emitter.hpp"

namespace game {
namespace {

using namespace kit;

// The bag tray is placed from this value and the counter's height, so a change to either shifts
// the tray too.
constexpr float kCounterTop = kMenuTitleRoom + 10;
constexpr float kCounterHeight = 500;
constexpr int kOresPerRow = 4;

LocString Entry(const char* key) { return LocString("Building_OreShop", key); }

Node& AddTappable(Image& face) {
  face.raycastTarget = true;
  // The tap itself is silent because the stage plays the sound that fits the outcome: set, remove
  // or cancel.
  face.GetNode().Add<CustomButtonSink>().buttonSoundType = kSilent;
  return face.GetNode();
}

oreShopBagSlot& BuildBagSlot(Node& parent) {
  Node& node = AddTappable(Slot(parent, "ore", Sized(226, 250)));
  auto& slot = node.Add<oreShopBagSlot>();
  slot.oreImage = Picture(node, "icon", Top(0, 14, 124, 124));
  slot.priceText = Text(node, "price", BottomBand(20, 46, 12), {}, kCaption.Size(36));
  slot.countText = Text(node, "count", BottomBand(62, 54, 12), {}, kBody.Size(46));
  return slot;
}

oreShopBag& BuildBag(Node& page) {
  // The tray begins 14 below the counter's lower edge, which makes its top kMenuTitleRoom + 10 +
  // 500 + 14 = kMenuTitleRoom + 524.
  const Place place = Fill(40, kCounterTop + kCounterHeight + 14, 40, kMenuButtonRoom);
  Node& tray = Plate(page, "bag", place, "ui/inset_wood").GetNode();
  auto& bag = tray.Add<oreShopBag>();
  // The template is the builder function itself; the bag instantiates it once per ore under the
  // layout's node.
  bag.slotTemplate = BuildBagSlot;
  bag.layout = Scroller(tray, "ores", Fill(8))
                   .content->Add<ManualGridLayout>(kOresPerRow, Cell(12, 10), 16, 16);
  bag.emptyOb = Text(tray, "empty", Fill(60), Entry("NoOre"), kOutlined.Wrapped()).GetNode();
  return bag;
}

oreShopStageSlot& BuildStageSlot(Node& row, int index) {
  Node& node = AddTappable(Plate(row, "slot_" + std::to_string(index),
                                 Column(index, oreShopStage::SlotSum, 20), "ui/inset_paper"));
  auto& slot = node.Add<oreShopStageSlot>();
  // Shadow, icon and count share this node, so SetDisplay can hide a whole stack with one call
  // while the paper place stays visible and tappable.
  Node& stack = Box(node, "stack");
  slot.activeObjs = stack;
  slot.shadow = Plate(stack, "shadow", Center(0, -42, 170, 50), "ui/shadow").GetNode();
  slot.oreImage = Picture(stack, "icon", Center(0, 32, 170, 170));
  slot.countText = Text(stack, "count", BottomBand(10, 64, 10), {}, kHeading);
  return slot;
}

ParticleEmitter& AddCoinBurst(Node& row, int index) {
  // The column matches that of BuildStageSlot, so burst i springs from place i. The emitter lies
  // beside the slot and not inside its stack, because a sale hides the stack right after the burst
  // starts.
  return Box(row, "coins", Column(index, oreShopStage::SlotSum, 20))
      .Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("items/coin")},
                                             .radius = 40,
                                             .lifetime = {0.7f, 1.f},
                                             .size = {56, 80},
                                             .speed = {500, 950},
                                             .spread = 70,
                                             .spin = {-300, 300},
                                             .gravity = {0, -2200}});
}

void BuildTotal(oreShopStage& stage, Node& counter) {
  Node& total = Box(counter, "total", BottomRight(36, 40, 500, 110));
  stage.priceText = Counter(total, "price", Fill(), "items/coin").SetAutoSize(32, 64);
  // It starts at the height where FlyPrice begins its move, and stays transparent until a sale
  // sets its alpha to 1.
  stage.animPriceText = Text(total, "earned", Center(0, oreShopStage::kFlightStartY, 480, 110), {},
                             kOutlined.Size(88).Tint(kGold));
  stage.animPriceText->SetAlpha(0);
}

oreShopStage& BuildCounter(Node& page) {
  Node& counter = Card(page, "counter", TopBand(kCounterTop, kCounterHeight, 40));
  auto& stage = counter.Add<oreShopStage>();
  Node& row = Box(counter, "slots", TopBand(32, 290, 36));
  // The stage goes through every entry of this array without a null check, so all SlotSum places
  // must be filled here.
  for (int i = 0; i < oreShopStage::SlotSum; ++i) stage.slots[i] = BuildStageSlot(row, i);
  for (int i = 0; i < oreShopStage::SlotSum; ++i) stage.sellParticles[i] = AddCoinBurst(row, i);

  Text(counter, "per_tap", BottomLeft(36, 40, 140, 110), Entry("PerTap"), kCaption.Wrapped());
  stage.numButton = AddAmountButton<oreShopNumButton>(counter, BottomLeft(186, 26, 250, 130));
  BuildTotal(stage, counter);
  // The button stands on the page and not on the counter, yet the stage subscribes to it and
  // enables it by price.
  stage.sellButton = LongPressButton(page, "sell", MainActionPlace(),
                                     {.text = Entry("Sell"), .icon = "icons/sell"}, 0.6f);
  stage.setOreSound = AudioClip::Load("effects/case_set_ore");
  stage.removeOreSound = AudioClip::Load("effects/case_remove_ore");
  stage.sellSound = AudioClip::Load("effects/sell");
  return stage;
}

void BuildPage(buildingMenu_OreShop& menu) {
  oreShopBag& bag = BuildBag(menu.GetNode());
  oreShopStage& stage = BuildCounter(menu.GetNode());
  // The links run both ways: a tap in the bag puts ore on the stage, and a tap on the counter
  // makes the bag refresh the slot of the returned ore.
  bag.stage = stage;
  stage.bag = bag;
  menu.oreShopBag = bag;
  menu.oreShopStage = stage;
  // The menu initialises the same button from which the stage reads the amount moved per tap.
  menu.oreShopNumButton = stage.numButton;
}

}  // namespace

void BuildOreShop(const HomeBase& home) {
  auto& menu = AddShopPage<buildingMenu_OreShop>(home, "ore_shop");
  // The lambda keeps a reference to the menu, so the menu must still exist when the page is first
  // opened.
  menu.BuildWhenFirstOpened([&menu] { BuildPage(menu); });
  AddBuilding<building_OreShop>(home, sites::kOreShop, menu);
}

}  // namespace game
