/*
 * Builds the smithy's backdrop from plates, pictures, particle emitters and looping animations,
 * and returns its node together with the hammer's animator. Heights are measured from the floor
 * line or from the anvil's face, so moving either constant moves what stands on it. The hammer
 * idles by itself; a caller plays "strike", which falls back to idling when it is over.
 */
#include "base/smith/forge_scene.hpp"

#include "base/smith/result/gimlo_create_anim.hpp"
#include "core/kit/surfaces.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/tween/animator/animator.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kFloor = -420;
constexpr Color kFire = Color::Hex(0xff8a2a);
constexpr Color kEmber = Color::Hex(0xffe07a);

void AddFire(Node& forge) {
  // The node has no size of its own; the emitter's box spreads the flames over a width of 300.
  // Both emitters play on enable, so the fire starts again whenever the forge is shown.
  Box(forge, "flames", Center(0, kFloor + 90, 0, 0))
      .Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("fx/flame")},
                                             .playOnEnable = true,
                                             .loop = true,
                                             .rate = 22,
                                             .box = {300, 20},
                                             .lifetime = {0.7f, 1.1f},
                                             .size = {130, 210},
                                             .color = {kFire, kEmber},
                                             .speed = {140, 240},
                                             .spread = 14,
                                             .sizeOverLife = {{{0, 0.5f}, {0.25f, 1}, {1, 0.2f}}}});
  Box(forge, "embers", Center(0, kFloor + 240, 0, 0))
      .Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Load("fx/dot")},
                                             .playOnEnable = true,
                                             .loop = true,
                                             .rate = 7,
                                             .box = {420, 60},
                                             .lifetime = {1.6f, 3},
                                             .size = {10, 22},
                                             .color = {kFire, kEmber},
                                             .speed = {160, 320},
                                             .spread = 70});
  Image& glow = Plate(forge, "glow", Center(0, kFloor + 160, 1700, 1500), "fx/glow", kFire);
  glow.SetMaterial(Material::Additive());
  // The first and last keys are both 0.26, so the loop closes without a jump in brightness.
  glow.GetNode()
      .Add<Animator>()
      .AddState("flicker", 1.3f)
      .Alpha(glow, {{0, 0.26f}, {0.3f, 0.36f}, {0.55f, 0.29f}, {0.9f, 0.38f}, {1.3f, 0.26f}})
      .Loop();
}

// Takes the anvil as well, because one state moves both: the strike turns the hammer and squashes
// the anvil on the same clock.
Animator& AddHammer(Node& forge, Node& anvil) {
  constexpr float kRaised = -62;
  // Taken from the result animation, so that the blow lands at the moment that animation counts
  // on.
  constexpr float kHit = gimloCreateAnim::kSwingTime;
  // The pivot near the right end is the point the hammer turns about, so its left end makes the
  // wide swing.
  const Place place = Center(190, Forge::kAnvilTop.y + 350, 560, 260).Pivot({0.9f, 0.5f});
  Node& hammer = Picture(forge, "hammer", place, "smith/hammer").GetNode();
  auto& animator = hammer.Add<Animator>();
  animator.AddState("rest", 2)
      .Rotation(hammer, {{0, kRaised}, {1, kRaised - 5}, {2, kRaised}})
      .Loop();
  // The hammer speeds up from -62 to 3, settles at 0 and is back at -62 after 0.44 seconds, the
  // angle at which "rest" begins, so the change of state does not show. The anvil keeps its shape
  // until the hit and springs back by 0.3.
  animator.AddState("strike", 0.44f)
      .Rotation(hammer, {{0, kRaised}, {kHit, 3, Ease::InQuad}, {0.16f, 0}, {0.44f, kRaised}})
      .Stretch(anvil, {{kHit, {1, 1}}, {0.14f, {1.04f, 0.94f}}, {0.3f, {1, 1}, Ease::OutBack}})
      .Then("rest");
  return animator;
}

}  // namespace

Forge BuildForge(Node& parent) {
  constexpr float kReach = 2600;
  Node& forge = Box(parent, "forge", Sized(0, 0));
  // Wall and floor meet at the floor line: with kReach 2600 the wall's centre is at 880 and its
  // lower edge at -420, while the floor's centre is at -1720 and its upper edge at -420.
  Plate(forge, "wall", Center(0, kFloor + kReach / 2, kReach, kReach), "smith/bricks").SetTiled();
  Plate(forge, "floor", Center(0, kFloor - kReach / 2, kReach, kReach), "ui/white",
        Color::Hex(0x3b261e));
  Plate(forge, "skirting", Center(0, kFloor, kReach, 12), "ui/white", kDarkness);
  // Its lower edge lies at 370, just under the hearth's top at 376, so no gap opens between them.
  Plate(forge, "flue", Center(0, kFloor + 790 + kReach / 2, 340, kReach), "ui/white",
        kDarkness.WithAlpha(0.45f));
  Picture(forge, "hearth", Center(0, kFloor + 396, 800, 800), "smith/hearth");
  AddFire(forge);
  Plate(forge, "shadow", Center(0, Forge::kAnvilTop.y - 420, 640, 130), "ui/shadow");
  // The pivot at the foot keeps the anvil standing still while the strike presses its top down.
  const Place stand = Center(0, Forge::kAnvilTop.y - 212, 630, 446).Pivot({0.5f, 0});
  // The anvil is built as an argument, so it exists before the hammer whose strike stretches it.
  return {forge, AddHammer(forge, Picture(forge, "anvil", stand, "smith/anvil").GetNode())};
}

}  // namespace game
