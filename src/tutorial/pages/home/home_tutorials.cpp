/*
 * Draws the pages on entering buildings, the ore shop, upgrades and the Orb Shrine, and registers
 * them by tutorial name. `Visit` and `NamedPairs` are templates for pages that differ only in
 * their pictures and names. The shop and shrine pages build a likeness of the real screen and hand
 * its changing parts to a loop component, while the others script their motion through `Animate`.
 * A thing that replaces another is drawn in the same place at scale 0 and popped up once the first
 * has shrunk.
 */
#include "tutorial/pages/home/home_tutorials.hpp"

#include <fmt/format.h>

#include "core/data/ore/ore_data.hpp"
#include "tutorial/pages/home/shop_pages.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr float kStreetHeight = 620;

/// The hero walks up to `building`, carrying `item` overhead unless that is empty, and goes in.
void DrawVisit(const TutorialPage& page, std::string_view building, std::string_view item) {
  constexpr float kDoorX = -190;
  Sky(page.art);
  Icon(page.art, "scenery/cloud_1", {60, 250}, 200);
  Icon(page.art, building, {kDoorX, 135}, 290);
  const Ground ground(page.art, {R"(""""""""")", "##1######", "######1##"}, 110, {0, -165});
  Node& hero = Digger(page.art, Direction::Left, {300, 55}, 110);
  // As a child of the hero, the item walks with him and shrinks away with him at the door.
  if (!item.empty()) Icon(hero, item, {0, 115}, 110);

  // The arrow pad as the street shows it, at a scale; Enter takes the up arrow's place.
  constexpr float kScale = 0.6f;
  constexpr Vec2 kPadAt{150, -158};
  // The distance from the pad's centre to its arrows, about (122, 96) after scaling. The right
  // arrow is therefore at about x = 272 and the up arrow at y = -62.
  constexpr Vec2 kReach = Vec2(204, 160) * kScale;
  const auto pad = [&](Direction direction) -> Node& {
    Image& arrow =
        Pad(page.art, direction, kPadAt + DirectionExt::ToV2(direction) * kReach, 200 * kScale);
    return arrow.SetAlpha(0.7f).GetNode();
  };
  pad(Direction::Left);
  pad(Direction::Right);
  pad(Direction::Down);
  Node& up = pad(Direction::Up);
  // Almost the up arrow's place, but 16 scaled units higher, since the Enter face is larger than
  // an arrow.
  constexpr Vec2 kButtonAt = kPadAt + Vec2(0, kReach.y + 16 * kScale);
  Node& enter =
      Face(page.art, {.text = Word("Enter")}, kButtonAt, Vec2(256, 170) * kScale).SetScale(0);
  Image& finger = Finger(page.art, kButtonAt + Vec2(30, -20), 140);

  page.Animate([&](Script& script) {
    // The hero stops 40 to the right of the door's middle. Only then does the up arrow shrink and
    // make way for Enter.
    script.seq.Append(MoveXTo(hero, kDoorX + 40, 1.2f).Linear()).Append(ScaleTo(up, 0, 0.1f));
    PopUp(script, enter);
    script.seq.Wait(0.9f);
    Click(script, finger, enter);
    script.seq.Append(ScaleTo(hero, 0, 0.3f)).Wait(1);
  });
}

// The page keeps copies of the string views, not of the text, so both arguments must outlive it.
// The calls below pass literals. With no item the hero comes empty-handed.
PagePlan Visit(std::string_view building, std::string_view item = {}) {
  return {kStreetHeight, [=](const TutorialPage& page) { DrawVisit(page, building, item); }};
}

/// The name on a building's plate in the street.
LocString BuildingName(std::string_view table) {
  // Each building has a text table of its own, so "OreShop" is looked up in "Building_OreShop".
  return LocString("Building_" + std::string(table), "Name");
}

/// Four pictures in two rows, each with its name beside it, at full size for long names.
void NamedPairs(const TutorialPage& page, const std::vector<Step>& steps) {
  Nodes pictures;
  for (int i = 0; i < std::ssize(steps); ++i) {
    // Even indices go left and odd ones right, with the first two in the upper row. A fifth step
    // would land on the third, so the list may hold four at most.
    const Vec2 at{i % 2 == 0 ? -200.0f : 200.0f, i < 2 ? 64.0f : -64.0f};
    // Only the pictures are collected for the pulse, and the names beside them keep still.
    pictures.emplace_back(Icon(page.art, steps[i].sprite, at - Vec2(130, 0), 110).GetNode());
    kit::Text(page.art, "caption", kit::Center(at.x + 66, at.y, 280, 60), steps[i].caption,
              kit::kBody.Size(38).Left());
  }
  PulseInTurn(page, pictures);
}

void DrawFirstBuildings(const TutorialPage& page) {
  NamedPairs(page, {{"buildings/box_open", BuildingName("BoxOpen")},
                    {"buildings/smith", BuildingName("Smith")},
                    {"buildings/ore_shop", BuildingName("OreShop")},
                    {"buildings/upgrade", BuildingName("Upgrade")}});
}

constexpr Vec2 kCounterSlotAt{-290, 130};
constexpr Vec2 kBagSlotAt{-290, -125};
constexpr float kPitch = 200;

/// An ore in the shop's bag, with how many and the price of one, as the shop's tray shows it.
Label& BagOre(Node& parent, int oreId, Vec2 at, std::string count) {
  // The slot is built from the ore's own data: id 2 gives the sprite "ores/icon_02", and the price
  // comes from the ore list. The count's label is returned so that a loop can go on changing it.
  Node& slot = kit::Slot(parent, "ore", kit::Center(at.x, at.y, 180, 210)).GetNode();
  kit::Picture(slot, "icon", kit::Top(0, 10, 104, 104), fmt::format("ores/icon_{:02}", oreId));
  kit::Text(slot, "price", kit::BottomBand(12, 40, 8),
            fmt::format("<sprite name=items/coin>{}", OreDataList::Get(oreId)->orePrice),
            kit::kCaption.Size(32));
  return kit::Text(slot, "count", kit::BottomBand(52, 50, 8), std::move(count),
                   kit::kBody.Size(42));
}

/// The shop's counter over its bag: an ore is offered from the bag and taken back.
void DrawOreShop(const TutorialPage& page, OreShopPage& loop, Vec2 tapped) {
  // Offering and taking back share this picture. They differ in the type of the loop, which the
  // caller adds, and in the slot the finger points at.
  Planks(page.art);
  Node& counter = Tile(page.art, {0, kCounterSlotAt.y}, {840, 236});
  for (int i = 0; i < 3; ++i) {
    const Vec2 at = kCounterSlotAt + Vec2(i * kPitch, 0);
    Tile(page.art, at, {184, 204}, "ui/inset_paper");
    // All three wells are drawn, but only the first gets an ore.
    if (i > 0) continue;
    // The ore's picture and its count share this group, so the loop can treat them as one through
    // `shopSlot`.
    loop.shopSlot = Group(page.art, at);
    Icon(*loop.shopSlot, "ores/icon_02", {0, 30}, 120);
    loop.shopCountText = kit::Text(*loop.shopSlot, "count", kit::Center(0, -62, 170, 60), {},
                                   kit::kHeading.Size(46));
  }
  loop.priceText =
      kit::Counter(counter, "price", kit::Right(24, 0, 180, 80), "items/coin").SetAutoSize(32, 52);

  Tile(page.art, {0, kBagSlotAt.y}, {840, 250}, "ui/inset_wood");
  // This is the same ore as on the counter. Its count is left empty here and its label goes to the
  // loop, while the other three slots have fixed counts.
  loop.bagCountText = BagOre(page.art, 2, kBagSlotAt, {});
  BagOre(page.art, 1, kBagSlotAt + Vec2(kPitch, 0), "×12");
  BagOre(page.art, 5, kBagSlotAt + Vec2(2 * kPitch, 0), "×5");
  BagOre(page.art, 4, kBagSlotAt + Vec2(3 * kPitch, 0), "×3");
  // Added last, after the counter and the bag it points at.
  loop.fingerImg = Finger(page.art, tapped + Vec2(-45, -5), 150);
}

void DrawOffering(const TutorialPage& page) {
  DrawOreShop(page, page.root.Add<oreshop0>(), kBagSlotAt);
}

void DrawTakingBack(const TutorialPage& page) {
  DrawOreShop(page, page.root.Add<oreshop1>(), kCounterSlotAt);
}

void DrawSelling(const TutorialPage& page) {
  Planks(page.art);
  Node& ores = ItemSlot(page.art, "ores/icon_02", {-230, 0}, 190);
  // The coins wait at scale 0 exactly over the ores and pop up once those have shrunk.
  Node& coins = Icon(page.art, "items/coins", {-230, 0}, 190).GetNode().SetScale(0);
  Node& sell =
      HoldFace(page.art, {.text = Word("Sell"), .icon = "icons/sell"}, {160, 20}, {380, 150});
  Image& finger = Finger(page.art, {305, -5});
  page.Animate([&](Script& script) {
    // The press is held for a second before the ores go, and `Lift` comes only after the coins are
    // out, which shows that selling needs a long press.
    Press(script, finger, sell);
    script.seq.Wait(1).Append(ScaleTo(ores, 0, 0.2f));
    PopUp(script, coins);
    Lift(script, finger, sell);
    script.seq.Wait(1.5f);
  });
}

void DrawUpgrades(const TutorialPage& page) {
  // The names of the upgrades' rows.
  const auto row = [](const char* key) { return LocString("Building_Upgrade", key); };
  NamedPairs(page, {{"items/bag", row("Bag")},
                    {"items/battery_full", row("Energy")},
                    {"items/gimlo", row("EquipSlot")},
                    {"icons/zoom", row("Zoom")}});
}

void DrawSecretUpgrade(const TutorialPage& page) {
  // The script opens these locks one after another. The list is a local, so the callback below
  // takes a copy of it.
  Nodes locks;
  float x = -310;
  for (const char* upgrade : {"items/bag", "items/battery_full", "items/gimlo"}) {
    ItemSlot(page.art, upgrade, {x, 45}, 150);
    locks.emplace_back(Icon(page.art, "icons/lock", {x, -90}, 100).GetNode());
    // The three slots stand at -310, -145 and 20, which leaves room for the arrow at 160 and the
    // secret at 310.
    x += 165;
  }
  Arrow(page.art, Direction::Right, {160, 0});
  Node& secret = Icon(page.art, "icons/question", {310, 0}, 170).GetNode();
  Node& amulet = Icon(page.art, "items/amulet", {310, 0}, 180).GetNode().SetScale(0);
  page.Animate([&, locks](Script& script) {
    for (const Ref<Node>& lock : locks) {
      script.seq.Wait(0.6f);
      // The sprite changes before the lock swells, so the swelling marks a lock that is already
      // open.
      script.ChangeSprite(lock->Require<Image>(), "icons/lock_open");
      script.seq.Append(ScaleTo(lock, 1.2f, 0.15f).Yoyo());
    }
    // The question mark gives way to the amulet only after the loop has opened every lock.
    script.seq.Append(ScaleTo(secret, 0, 0.2f));
    PopUp(script, amulet);
    script.seq.Wait(2);
  });
}

/// The Orb Shrine's store of orbs over its row of one stat, as the shrine lays them out.
void DrawEndOrbs(const TutorialPage& page) {
  constexpr int kMostCritLevels = 30;
  Planks(page.art);
  auto& loop = page.root.Add<gearGimlo0>();
  Node& stock = Tile(page.art, {0, 118}, {800, 150}, "ui/plate_dark");
  kit::Picture(stock, "icon", kit::Left(24, 0, 120, 120), "items/end_orb");
  kit::Text(stock, "caption", kit::Left(160, 0, 440, 64), LocString("Building_Customize", "Free"),
            kit::kOutlined.Size(40).Left());
  // The count, the value and the level are created empty, and their labels are handed to the loop.
  loop.gearCountText = kit::Text(stock, "count", kit::Right(32, 0, 160, 110), {},
                                 kit::kTitle.Size(90).Tint(kit::kGold).Right());

  Node& row = Tile(page.art, {0, -90}, {800, 190});
  kit::Picture(row, "icon", kit::Left(22, 0, 116, 116), "stats/crit_chance");
  kit::Text(row, "name", kit::Left(150, 40, 240, 56), LocString("Stats", "CritChance"),
            kit::kBody.Size(38).Tint(kit::kWood).Left());
  loop.valueText =
      kit::Text(row, "value", kit::Left(150, -26, 200, 80), {}, kit::kHeading.Size(60).Left());
  // Makes one button of the row and returns its image, which the loop needs. `x` is its distance
  // from the row's right edge.
  const auto stepper = [&](const char* name, float x, kit::Skin skin, const char* icon) {
    return Ref<Image>(
        kit::ButtonFace(row, name, kit::Right(x, 0, 110, 130), {.skin = skin, .icon = icon})
            .Require<Image>());
  };
  loop.downButton = stepper("down", 290, kit::Skin::Red, "icons/minus");
  loop.upButton = stepper("up", 20, kit::Skin::Green, "icons/plus");
  // The well sits between the two buttons with a gap of 12 on either side: plus ends at 20 + 110 =
  // 130 and the well starts at 142, then the well ends at 278 and minus starts at 290.
  Node& level = kit::Well(row, "level", kit::Right(142, 4, 136, 130));
  loop.lvText = kit::Text(level, "lv", kit::TopBand(6, 76, 6), {}, kit::kHeading.Size(58));
  kit::Text(level, "max", kit::BottomBand(6, 42, 6), "/" + std::to_string(kMostCritLevels),
            kit::kCaption);
}

}  // namespace

void AddHomeTutorials(TutorialBook& book) {
  // A list may mix plans made by `Visit` with pages written out as a height and a drawing
  // function. Here the walk to the shop comes before the names of the buildings.
  book.Add(TutorialName::EnterBuilding, {Visit("buildings/ore_shop"), {300, DrawFirstBuildings}});
  book.Add(TutorialName::GameFlowGoToSmith, {Visit("buildings/smith", "items/gimlo_case")});
  book.Add(TutorialName::GameFlowEquip, {Visit("buildings/equip", "items/gimlo")});
  book.Add(TutorialName::OreShop, {{520, DrawOffering}, {520, DrawTakingBack}, {320, DrawSelling}});
  book.Add(TutorialName::Upgrade, {{300, DrawUpgrades}});
  book.Add(TutorialName::WhatIsSecretUpgrade, {{340, DrawSecretUpgrade}});
  book.Add(TutorialName::GearGimlo, {{440, DrawEndOrbs}});
}

}  // namespace game
