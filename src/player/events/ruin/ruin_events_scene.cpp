/*
 * Builds the ruin's event nodes: the window of the reward room, the decoration of the room itself
 * and the curse skull. The window and the skull are handed to their components, ruinRewardRoomAnim
 * and ruinCurseSkull, which show and move them later; the decoration needs no such driver beyond
 * its looping braziers. Texts that depend on the run get placeholders here and are filled before
 * the window opens.
 */
#include "core/kit/buttons.hpp"
#include "core/kit/surfaces.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/tween/animator/animator.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/events/event_scenes.hpp"
#include "player/events/ruin/ruin_curse_skull.hpp"
#include "player/events/ruin/ruin_reward_room_anim.hpp"
#include "state/share/record_share_buttons.hpp"

namespace game {
namespace {

using namespace kit;
using namespace event_kit;

// The inside of the reward room.
constexpr Vec2 kRoomCentre{0, -502};
// Around the centre this spans x from -6.5 to 6.5 and y from -503.5 to -500.5, which holds rows
// -501 to -503.
constexpr Vec2 kRoomSize{13, 3};

// Shared by the result line and the ore line, which take turns in the same spot after a repeated
// clear.
Place ResultPlace() { return BottomBand(64, 150, 60); }

// Call it after subText and getOreLocStrEvent are assigned, because the share button copies both
// references. Unlike the race result, it uses the window itself as the picture and adds a hidden
// box of extras.
void BuildSharing(ruinRewardRoomAnim& room, Node& window) {
  auto& share = ShareButton<shareButtonRuin>(room.GetNode(), SharePlace(), window,
                                             LocString("TwitterShare", "Share_Ruin"));
  Node& extras = Box(window, "for_picture").SetActive(false);
  share.showText =
      Text(extras, "result", BottomBand(120, 110, 60), {}, kHeading.Size(66).Tint(kRed));
  Signature(extras);
  share.getOreCountText = room.getOreLocStrEvent;
  share.activeObs = {extras};
  share.disabledTexts = {room.subText, room.getOreLocStrEvent};
  // The folded node is kept so that ruinRewardRoomAnim can unfold the button with the close button
  // and fold it away again.
  room.tweenButtonTM = FoldAway(share.GetNode());
}

void AddBrazier(Node& room, Vec2 place) {
  // The first frame doubles as the still sprite; the animator then swaps it with the second in a
  // loop.
  SpriteRenderer& brazier =
      AddWorldSprite(room, "ruin/reward_brazier_0", world_order::kRoomDecor + 3, place);
  brazier.GetNode()
      .Add<Animator>()
      .AddState("burn", 0.5f)
      .Loop()
      .Frames(brazier,
              {Sprite::Load("ruin/reward_brazier_0"), Sprite::Load("ruin/reward_brazier_1")});
}

}  // namespace

ruinRewardRoomAnim& BuildRewardWindow(Node& screen) {
  Node& node = Box(screen, "reward_room");
  auto& room = node.Add<ruinRewardRoomAnim>();
  Node& window = Panel(node, "window", Center(0, 330, 960, 850), "ui/window").GetNode();
  room.windowRTM = window.SetActive(false);
  Rays(window, Top(0, 60, 520, 520), kGold);
  Picture(window, "trophy", Top(0, 200, 250, 250), "icons/trophy");
  // Rank 1 is a placeholder that PrepareWindow overwrites with the rank of the ruin.
  room.titleLocStrEvent = Ribbon(window, Say("Ruin_Title").With("Rank", 1), 120, 900, 1.5f);
  room.detailText =
      Text(window, "detail", TopBand(470, 120, 70), Say("Ruin_Detail"), kBody.Wrapped());
  room.subText = Text(window, "result", ResultPlace(), {}, kHeading.Size(75).Tint(kRed));
  room.getOreLocStrEvent = Text(window, "ores", ResultPlace(), Say("Ruin_Ores").With("Count", 0),
                                kHeading.Size(70).Tint(kGreenDark));
  BuildSharing(room, window);
  room.closeButton = event_kit::CloseButton(node, Say("Ruin_Close"));
  room.reachSound = AudioClip::Load("effects/reach");
  room.appearDetailSound = AudioClip::Load("effects/appear_detail");
  room.appearUnlockSound = AudioClip::Load("effects/reward");
  return room;
}

Node& BuildRewardRoomDecor(Node& world) {
  // Gives -503.5, and the ceiling below comes to -500.5: half a unit beyond the centres of the
  // outer rows.
  constexpr float kFloor = kRoomCentre.y - kRoomSize.y / 2;
  constexpr float kCeiling = kFloor + kRoomSize.y;
  Node& room = world.AddChild("reward_room_decor");
  AddWorldSprite(room, "ruin/reward_wall", world_order::kRoomDecor, kRoomCentre)
      .SetTiled(kRoomSize);
  // Each x is used with both signs, so the room is symmetric: pillars stand at ±2.5 and ±6.1. The
  // gold shares ±4.3 with the outer banners, and the braziers share ±1.3 with the inner ones.
  for (const float side : {-1.f, 1.f}) {
    for (const float x : {2.5f, 6.1f}) {
      AddWorldSprite(room, "ruin/reward_pillar", world_order::kRoomDecor + 1, {side * x, kFloor});
    }
    for (const float x : {1.3f, 4.3f}) {
      AddWorldSprite(room, "ruin/reward_banner", world_order::kRoomDecor + 1, {side * x, kCeiling});
    }
    AddWorldSprite(room, "ruin/reward_gold", world_order::kRoomDecor + 2, {side * 4.3f, kFloor});
    AddBrazier(room, {side * 1.3f, kFloor});
  }
  return room;
}

void BuildCurseSkull(Node& world) {
  Node& node = world.AddChild("curse_skull");
  auto& skull = node.Add<ruinCurseSkull>();
  // The offset {0, 2} is both the start and the radius of the circle, as the skull is turned about
  // the node's origin. Scale 0 keeps it unseen until it grows in.
  skull.skullTM =
      AddWorldSprite(node, "ruin/skull", world_order::kDrop + 5, {0, 2}).GetNode().SetScale(0);
  // A child of the skull, so the emitter travels round the player with it.
  skull.skullTM->AddChild("wisps").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/wisp")},
                       .playOnEnable = true,
                       .loop = true,
                       .rate = 22,
                       .radius = 0.4f,
                       .lifetime = {0.4f, 0.8f},
                       .size = {0.35f, 0.6f},
                       .color = {Color::Hex(0x7a3cb0), Color::Hex(0xd9a0ff)},
                       .speed = {0.3f, 0.9f},
                       .spread = 50,
                       .sizeOverLife = {{{0, 1}, {1, 0.2f}}},
                       .worldSpace = true},
      world_order::kEffect);
  skull.appearSound = AudioClip::Load("effects/skull_appear");
}

}  // namespace game
