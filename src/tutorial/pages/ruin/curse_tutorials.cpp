/*
 * Draws the curse, altar, map and coffin illustrations and registers them in the book by tutorial
 * name. Apart from the map, a page adds its component to `page.root`, draws under `page.art` and
 * stores the nodes and labels in the component's fields, which `CreateSeq` then animates. The
 * start state matters: what a sequence grows or fades in is drawn at scale 0 or alpha 0. The map
 * queues its own steps through `page.Animate`.
 */
#include "tutorial/pages/props.hpp"
#include "tutorial/pages/ruin/curse_pages.hpp"
#include "tutorial/pages/ruin/ruin_tutorials.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr Color kCurseText = Color::Hex(0xd9a8f5);

struct DropSource {
  std::string_view sprite;
  LocString name;
};

void DrawMeter(Node& art, curseCommon& loop) {
  Node& plate = Tile(art, {0, 160}, {500, 190}, "ui/plate_dark");
  Icon(plate, "items/curse", {-175, 38}, 100);
  // Left empty, like `hpText`, because `UpdateMeter` writes both.
  loop.lvText = Caption(plate, {}, {-55, 38}, 130, 72);
  loop.lvText->SetColor(kCurseText);
  for (size_t i = 0; i < loop.meterImgs.size(); ++i) {
    loop.meterImgs[i] = Icon(plate, "icons/pip_dark", {45 + 40 * i, 38}, 70);
  }
  loop.meterEmptySprite = Sprite::Load("icons/pip_dark");
  loop.meterFillSprite = Sprite::Load("icons/pip_purple");
  Caption(plate, Word("BlockHp"), {-100, -48}, 250, 38);
  loop.hpText = Caption(plate, {}, {130, -48}, 200, 48);
}

void DrawDrops(const TutorialPage& page, std::string_view drop, int change,
               const std::array<DropSource, 2>& sources) {
  Underground(page.art, true);
  auto& loop = page.root.Add<curseCommon>();
  DrawMeter(page.art, loop);
  for (size_t i = 0; i < sources.size(); ++i) {
    const float x = i == 0 ? -280 : 280;
    // The sources, the goal and the drop all hang under `page.art`, since the loop copies
    // positions from one to another without converting them.
    loop.startsRTM[i] = Icon(page.art, sources[i].sprite, {x, -85}, 170).GetNode();
    Caption(page.art, sources[i].name, {x, -215}, 280, 38);
  }
  loop.dropGoalRTM = Digger(page.art, Direction::Left, {0, -85}, 170);
  // It needs no place of its own, for each flight first moves it to a source; scale 0 hides it
  // until then.
  loop.dropRTM = Icon(page.art, drop, {}, 90).GetNode().SetScale(0);
  loop.changeNum = change;
}

void DrawRisingCurse(const TutorialPage& page) {
  // Eleven steps up take the count from 75 to 86: level 12 to 14, and +360% to +420%.
  DrawDrops(page, "items/curse", 1,
            {{{"ruin/skull", Word("Skull")}, {"ruin/pot_curse", Word("CursePot")}}});
}

void DrawFallingCurse(const TutorialPage& page) {
  // Eleven steps down take it from 75 to 64: level 12 to 10, and +360% to +300%.
  DrawDrops(page, "items/holy", -1,
            {{{"ruin/pot_holy_large", Word("HolyPot")}, {"ruin/altar", Word("Altar")}}});
}

/// An altar with its mark, over the holy lights that it hides.
Node& Altar(Node& art, std::string_view mark, LocString caption, float y) {
  Node& place = Group(art, {-310, y});
  // Must be made before the altar: `SetGraveAnim` takes child 0 as the drops and child 1 as the
  // altar.
  Node& drops = Group(place);
  for (Vec2 at : {Vec2(-42, -25), Vec2(0, 38), Vec2(42, -25)}) {
    Icon(drops, "items/holy", at, 84).GetNode().SetScale(0);
  }
  // The mark is a child of the altar's icon, so it shrinks along with it.
  Icon(Icon(place, "ruin/altar", {}, 160).GetNode(), mark, {0, 40}, 80);
  Caption(art, std::move(caption), {215, y + 20}, 390, 40);
  return place;
}

void DrawAltars(const TutorialPage& page) {
  constexpr float kPitch = 185;
  Underground(page.art, true);
  auto& loop = page.root.Add<altar0>();
  // The order counts: `altar0` breaks the first and the third, while the ghost's altar stays
  // whole.
  loop.obs = {Altar(page.art, "ruin/altar_mark_normal", Word("JustHit"), kPitch),
              Altar(page.art, "ruin/altar_mark_ghost", Word("NeedsGhost"), 0),
              Altar(page.art, "ruin/altar_mark_encha", Word("NeedsEnchant"), -kPitch)};
  loop.gimloRTM = Digger(page.art, Direction::Left, {-90, kPitch}, 150);
  Icon(page.art, "ruin/ghost_0_fine_0", {-90, 0}, 140);
  loop.enchaGimloRTM = Digger(page.art, Direction::Left, {-90, -kPitch}, 150);
  // The card starts hidden, and the enchant's name is its child, so both spring up as one at the
  // second hit.
  loop.enchaRTM = Tile(page.art, {215, -kPitch - 50}, {280, 76}).SetScale(0);
  EnchantName(*loop.enchaRTM, "DigPowerUp", {0, 6});
}

/// The map as the field's map draws it: the ground seen around the tunnels, the tunnels, the player
/// as a red dot and the altars as bare marks.
void DrawAltarsOnMap(const TutorialPage& page) {
  constexpr Color kSeen = Color::Hex(0x9a6238);
  constexpr Color kTunnel = Color::Hex(0xf3dfb4);
  constexpr Color kPlayer = Color::Hex(0xf04a3a);
  constexpr float kSight = 36;
  kit::Plate(page.art, "dark", kit::Fill(), "ui/white", kit::kDarkness);
  const std::vector<std::pair<Vec2, Vec2>> tunnels{
      {{-60, 130}, {20, 200}}, {{10, 30}, {160, 20}}, {{80, -70}, {20, 220}}};
  // The seen ground of every tunnel goes down before the first tunnel; in a single pass, a later
  // tunnel's surround would cover an earlier tunnel where they meet. The extra 36 shows as 18 on
  // each side.
  for (const auto& [at, size] : tunnels) {
    Tile(page.art, at, size + Vec2(kSight), "ui/white").Require<Image>().SetColor(kSeen);
  }
  for (const auto& [at, size] : tunnels) {
    Tile(page.art, at, size, "ui/white").Require<Image>().SetColor(kTunnel);
  }
  Tile(page.art, {0, -130}, {860, 6}, "ui/white").Require<Image>().SetColor(kTunnel);
  Caption(page.art, Word("HundredMetres"), {-320, -165}, 180, 36);
  Icon(page.art, "ui/circle_inked", {80, -170}, 44).SetColor(kPlayer);
  Nodes marks;
  for (Vec2 at : {Vec2(-280, 110), Vec2(250, 140), Vec2(-170, -50), Vec2(300, -30)}) {
    marks.emplace_back(Icon(page.art, "icons/altar", at, 76).GetNode().SetScale(0));
  }
  page.Animate([marks](Script& script) {
    for (const Ref<Node>& mark : marks) PopUp(script, *mark);
    script.seq.Wait(3);
  });
}

void DrawCoffin(const TutorialPage& page) {
  constexpr float kCell = 170;
  Underground(page.art, true);
  auto& loop = page.root.Add<mummyCurseLock0>();
  const kit::Place coffin = kit::Center(-210, -45, kCell, 2 * kCell);
  kit::Picture(page.art, "coffin", coffin, "ruin/coffin");
  kit::Picture(page.art, "mummy", coffin, "ruin/mummy");
  // The pivot at the lower left corner is the hinge about which the loop turns the lid.
  loop.mummyHingeRTM =
      kit::Picture(page.art, "lid", coffin.Pivot({0, 0}), "ruin/coffin_lid").GetNode();
  // The group puts the hero at x = 0 in its own space, which the loop's absolute move to x = -65
  // needs. Directly under `page.art`, at 40, the lunge would be 105 long.
  loop.gimloRTM = Digger(Group(page.art, {40, -130}), Direction::Left, {}, kCell);

  // The lock and the counter start with the same number, 60, from which the loop counts down to
  // 30.
  const std::string border = std::to_string(mummyCurseLock0::kBorderCurse);
  loop.mummyCurseRTM = Icon(page.art, "ruin/curse_lock", {-210, -30}, 150).GetNode().SetScale(0);
  loop.mummyCurseText = Caption(page.art, border, {-210, -125}, 160, 68);
  loop.mummyCurseText->SetAlpha(0);
  loop.curseDetailText = Caption(page.art, Word("TooCursed"), {-200, 175}, 400, 44);
  loop.curseDetailText->SetAlpha(0);

  Node& plate = Tile(page.art, {250, 120}, {280, 130}, "ui/plate_dark");
  loop.curseRTM = Icon(plate, "items/curse", {-65, 0}, 100).GetNode();
  loop.curseText = Caption(plate, border, {55, 0}, 130, 72);
  loop.curseText->SetColor(kCurseText);
}

}  // namespace

void AddCurseTutorials(TutorialBook& book) {
  book.Add(TutorialName::Curse, {{560, DrawRisingCurse}, {560, DrawFallingCurse}});
  book.Add(TutorialName::Altar, {{600, DrawAltars}});
  book.Add(TutorialName::MapAltarMark, {{450, DrawAltarsOnMap}});
  book.Add(TutorialName::MummyCurseLock, {{480, DrawCoffin}});
}

}  // namespace game
