/*
 * Builds the ending's screen and the scenery at the bottom of the world. BuildEnding adds a
 * gameClearWindow first, and the helpers then fill its fields with the nodes, labels and sounds
 * they make. The title, the record window, the share picture and the goal light all start
 * inactive, so building them shows none of them. BuildRows serves both the record and the share
 * picture, each with its own set of value labels.
 */
#include <fmt/format.h>

#include "core/kit/buttons.hpp"
#include "core/kit/surfaces.hpp"
#include "core/share/share_button.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/events/ending/game_clear_window.hpp"
#include "player/events/event_scenes.hpp"
#include "state/ground/ground_array.hpp"

namespace game {
namespace {

using namespace kit;
using namespace event_kit;

constexpr Color kGoalGlow = Color::Hex(0xffe9a0);
constexpr float kWindowWidth = 960;
constexpr float kRowHeight = 140;
// Must equal the number of AddRow calls in BuildRows, since it sets the height, the place of each
// row and the number of rules. 4 rows of 140 make 560.
constexpr int kRowCount = 4;
constexpr float kRowsHeight = kRowCount * kRowHeight;

void AddStar(Node& title, Vec2 place, float side, float seconds) {
  Node& star = Picture(title, "star", Center(place.x, place.y, side, side), "icons/star").GetNode();
  // Starts at one end of the swing, so the endless yoyo rocks evenly between -12 and 12 degrees.
  // The callers' different durations keep the large and small stars out of step.
  RotateTo(star.SetRotation(-12), 12, seconds).Eased(Ease::InOutSine).Yoyo(kForever);
}

Node& BuildTitle(Node& parent) {
  Node& title = Box(parent, "title", Center(0, 400, 1040, 400)).SetActive(false).SetScale(0);
  Rays(title, Center(0, 60, 1500, 1500), kGoalGlow.WithAlpha(0.7f));
  for (const float side : {-1.f, 1.f}) {
    AddStar(title, {side * 190, 135}, 110, 0.9f);
    AddStar(title, {side * 320, 112}, 76, 0.7f);
  }
  Node& crown = Picture(title, "crown", Center(0, 150, 184, 184), "icons/crown").GetNode();
  ScaleTo(crown, 1.07f, 0.8f).Eased(Ease::InOutSine).Yoyo(kForever);
  Ribbon(title, Say("Clear_Title"), 214, 1040, 1.9f);
  Text(title, "feat", Center(0, -142, 960, 76), Say("Clear_Feat").With("Depth", GROUNDHEIGHT),
       kOutlined.Size(56));
  return title;
}

/// The icon is a text too, so that the row fades as one.
Label& AddRow(Node& rows, std::string name, std::string_view icon, LocString caption,
              const LocString& value) {
  // The child count is read before the box is added, so the first row gets index 0. This holds
  // only while the parent contains nothing but rows.
  Node& row = Box(rows, std::move(name), Row(rows.ChildCount(), kRowCount));
  Label& number =
      Text(row, "value", Right(0, 0, 340, 110), value.With("Value", 0), kHeading.Size(66).Right());
  Text(row, "icon", Left(0, 0, 120, 130), fmt::format("<sprite name={}>", icon),
       kBody.Size(76).Tint(kWhite));
  // The insets of 134 and 350 keep the caption clear of the icon, 120 wide, and the number, 340
  // wide.
  Text(row, "caption", Fill(134, 0, 350, 0), std::move(caption), kBody.Tint(kWood).Left());
  return number;
}

/// Returns the parent of the rows.
Node& BuildRows(Node& window, float top, gameClearWindow::ValueTexts& values) {
  // Starts at 1 to draw rules between rows only. With top at 36 the first begins at 172 and is 8
  // high, centred on the border at 176.
  for (int i = 1; i < kRowCount; ++i) {
    Plate(window, "rule", TopBand(top + kRowHeight * static_cast<float>(i) - 4, 8, 60),
          "ui/divider");
  }
  Node& rows = Box(window, "rows", TopBand(top, kRowsHeight, 60));
  // The braces matter: a braced list is evaluated left to right, and AddRow places each row by how
  // many came before it. Function arguments would not promise that order.
  values = {AddRow(rows, "time", "icons/clock", Say("Clear_PlayTime"), Say("Clear_PlayTimeValue")),
            AddRow(rows, "blocks", "icons/ground", Say("Clear_Blocks"), Say("Clear_BlocksValue")),
            AddRow(rows, "gimlos", "icons/gimlo", Say("Clear_Gimlos"), Say("Clear_GimlosValue")),
            AddRow(rows, "enchants", "icons/enchant_mark", Say("Clear_Enchants"),
                   Say("Clear_EnchantsValue"))};
  return rows;
}

void BuildRecord(gameClearWindow& ending) {
  Node& window =
      Panel(ending.GetNode(), "record", Center(0, 130, kWindowWidth, 730), "ui/window").GetNode();
  ending.infoWindowOb = window.SetActive(false).SetScale(0);
  ending.info = BuildRows(window, 36, ending.values);
  std::vector<Label*> texts;
  ending.info->CollectBelow(texts);
  // Hides icons, captions and numbers alike, while the window itself stays opaque. The thanks line
  // hangs from the window and not from the rows, so it is not faded.
  for (Label* text : texts) text->SetAlpha(0);
  Text(window, "thanks", BottomBand(44, 80, 60), Say("Clear_Thanks"), kHeading.Size(50).Tint(kRed));
}

// Needs titleOb and infoWindowOb, so it must run after BuildTitle and BuildRecord.
void BuildSharing(gameClearWindow& ending) {
  Node& picture =
      Panel(ending.GetNode(), "picture", Center(0, 300, kWindowWidth, 1070), "ui/window").GetNode();
  Picture(picture, "crown", Top(0, 36, 150, 150), "icons/crown");
  Ribbon(picture, Say("Clear_Title"), 240, 880, 1.6f);
  Text(picture, "feat", TopBand(316, 64, 60), Say("Clear_Feat").With("Depth", GROUNDHEIGHT),
       kHeading.Size(48));
  BuildRows(picture, 380, ending.shareValues);
  Signature(picture);
  auto& share = ShareButton(ending.GetNode(), SharePlace(), picture,
                            LocString("TwitterShare", "Share_Clear"));
  share.activeObs = {picture.SetActive(false)};
  share.deleteObs = {ending.titleOb, ending.infoWindowOb};
  ending.shareButton = FoldAway(share.GetNode());
}

Node& BuildGoalLight(Node& world) {
  // A width of 0 and a height of 0.3 leave the light nothing to show, even once active, until it
  // is scaled up.
  Node& light = world.AddChild("goal_light").SetActive(false).SetScale({0, 0.3f});
  SpriteRenderer& beam = AddWorldSprite(light, "props/goal_light", world_order::kGlow, {0, -0.5f});
  beam.SetAlpha(0.6f).GetNode().SetScale({0.9f, 2.4f});
  SpriteRenderer& halo = AddWorldSprite(light, "fx/glow", world_order::kPlayer - 10);
  halo.SetColor(kGoalGlow).GetNode().SetScale(3);
  // With playOnEnable, the motes wait for the inactive light to be switched on.
  light.AddChild("motes").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/twinkle")},
                       .playOnEnable = true,
                       .loop = true,
                       .rate = 26,
                       .box = {2.4f, 0.6f},
                       .lifetime = {1.2f, 2.4f},
                       .size = {0.2f, 0.55f},
                       .color = {kGoalGlow, kWhite},
                       .speed = {1.5f, 4},
                       .spread = 16,
                       .spin = {-90, 90}},
      world_order::kEffect);
  return light;
}

}  // namespace

gameClearWindow& BuildEnding(Node& screen, Node& world) {
  Node& node = Box(screen, "ending");
  auto& ending = node.Add<gameClearWindow>();
  ending.goalLight = BuildGoalLight(world);
  ending.confetti = ConfettiRain(node);
  ending.poppers = Poppers(node);
  ending.titleOb = BuildTitle(node);
  BuildRecord(ending);
  BuildSharing(ending);
  ending.closeButton = event_kit::CloseButton(node, Say("Clear_GoHome"));
  ending.startEndingSound = AudioClip::Load("effects/charge");
  ending.openSound = AudioClip::Load("effects/fanfare");
  ending.appearInfoWindowSound = AudioClip::Load("effects/appear");
  ending.appearTextSound = AudioClip::Load("effects/appear_text");
  ending.clapSound = AudioClip::Load("effects/applause");
  return ending;
}

Node& BuildGoalDecor(Node& world) {
  // Half a unit below the deepest row: a GROUNDHEIGHT of 100 gives -100.5.
  constexpr float kFloor = -GROUNDHEIGHT - 0.5f;
  Node& decor = world.AddChild("goal");
  AddWorldSprite(decor, "props/goal_arrow", world_order::kRoomDecor, {0, kFloor + 1.5f})
      .SetAlpha(0.8f);
  // The negative scale mirrors the left banner, so the two face each other as a pair.
  for (const float side : {-1.f, 1.f}) {
    AddWorldSprite(decor, "props/goal_banner", world_order::kRoomDecor, {side * 1.9f, kFloor})
        .GetNode()
        .SetScale({side, 1});
  }
  // Crystals hang from the underside of the world, further out than the widest view.
  RandomStream random(GROUNDHEIGHT);
  // The seed is a constant, so the crystals come out the same at every build. Another draw from
  // random inside the loops would shift all the later ones.
  for (float x = 3; x < GROUNDWIDTH; x += random.Float(0.8f, 1.9f)) {
    for (const float side : {-1.f, 1.f}) {
      // The centre moves out by half the size, so a sprite one unit wide keeps its inner edge at x
      // - 0.2: at x = 3, size 1 is centred on 3.3 and size 1.6 on 3.6. The negative height turns
      // the crystals upside down.
      const float size = random.Float(0.8f, 1.7f);
      AddWorldSprite(decor, "props/goal_crystals", world_order::kGlow,
                     {side * (x + size / 2 - 0.2f), kFloor})
          .GetNode()
          .SetScale({side * size, -size});
    }
  }
  return decor;
}

}  // namespace game
