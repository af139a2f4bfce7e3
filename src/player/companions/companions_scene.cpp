/*
 * Assembles the nodes for the ghosts, the pets and the worn amulet, and hands the player and the
 * equipment the callbacks that start or change them. Ghosts are made later from a template, one
 * for each ghost in the bag, while the pets are built here, one for each haniwa slot, and stay
 * hidden until their slot is filled. In both, an outer node is moved through the world and an
 * inner one carries the idle animation, so that following and animating never write to the same
 * transform.
 */
#include "player/companions/companions_scene.hpp"

#include "engine/base/random.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/tween/animator/animator.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/companions/player_amulet.hpp"
#include "player/companions/player_follow_ghosts.hpp"
#include "player/companions/player_pet_haniwas.hpp"
#include "player/looks/player_model.hpp"
#include "player/player_manager.hpp"
#include "player/player_scene.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"

namespace game {
namespace {

constexpr int kPetOrder = world_order::kCompanion + 1;
// Sorted below the player, for the amulet and its aura alike.
constexpr int kAmuletOrder = world_order::kPlayer - 5;

followGhost& BuildGhost(Node& parent) {
  Node& node = parent.AddChild("ghost");
  auto& ghost = node.Add<followGhost>();
  Node& picture = node.AddChild("picture").SetScale(0.5f);
  ghost.sRenderer = picture.Add<SpriteRenderer>(Sprite(), world_order::kCompanion);
  auto& animator = node.Add<Animator>();
  // A slightly different speed for each ghost keeps the line from bobbing in step.
  animator.speed = Random::Cosmetic().Float(0.85f, 1.15f);
  // The first and last keys are equal, so the loop has no jump. Only the picture moves, as Trail
  // sets the position of the outer node every frame.
  animator.AddState("float", 1.6f)
      .Position(picture, {{0, {0, -0.04f}}, {0.8f, {0, 0.04f}}, {1.6f, {0, -0.04f}}})
      .Loop();
  return ghost;
}

void BuildPet(Node& parent) {
  Node& node = parent.AddChild("pet").SetActive(false);
  Node& figure = node.AddChild("figure").SetScale(0.4f);
  auto& pet = node.Add<petHaniwa>();
  pet.bodySRenderer =
      figure.AddChild("body").SetPosition({0, -0.35f}).Add<SpriteRenderer>(Sprite(), kPetOrder);
  pet.headSRendrer =
      figure.AddChild("head").SetPosition({0, 0.306f}).Add<SpriteRenderer>(Sprite(), kPetOrder);
  // An ordinary pet plays this at a quarter of its speed.
  pet.animator = node.Add<Animator>();
  // One sway to each side with a hop in each half. At a speed of 0.25 the 0.3 second cycle lasts
  // 1.2 seconds. The tilt is on the figure because Trail turns the outer node.
  pet.animator->AddState("waddle", 0.3f)
      .Rotation(figure, {{0, -6}, {0.15f, 6}, {0.3f, -6}})
      .Position(figure, {{0, {0, 0}},
                         {0.075f, {0, 0.05f}},
                         {0.15f, {0, 0}},
                         {0.225f, {0, 0.05f}},
                         {0.3f, {0, 0}}})
      .Loop();
}

// Hangs the sprite on the body node, so it moves and hides along with that figure. It stays
// inactive until playerAmulet::SetActive.
SpriteRenderer& BuildWorn(Node& body, Vec2 position) {
  return body.AddChild("amulet").SetPosition(position).SetActive(false).Add<SpriteRenderer>(
      Sprite(), kAmuletOrder);
}

// Starts by itself whenever its node is activated, which is how playerAmulet switches it on.
// Emission is in world space, so particles already out stay behind as the player walks.
ParticleEmitter& BuildCurseAura(Node& parent) {
  const ParticleSettings settings{.playOnEnable = true,
                                  .loop = true,
                                  .rate = 2.5f,
                                  .radius = 0.4f,
                                  .lifetime = {0.9f, 1.3f},
                                  .size = {0.16f, 0.26f},
                                  .speed = {0.25f, 0.5f},
                                  .spread = 40,
                                  .worldSpace = true};
  return parent.AddChild("aura").SetActive(false).Add<ParticleEmitter>(settings, kAmuletOrder);
}

playerAmulet& BuildAmulet(PlayerManager& player) {
  const playerModel& model = *player.playerModel;
  Node& node = player.GetNode().AddChild("worn_amulet");
  auto& amulet = node.Add<playerAmulet>();
  amulet.srenYoko = BuildWorn(*model.horizontalInfo.bodyTM, playerAmulet::kYokoPos);
  amulet.srenTate = BuildWorn(*model.verticalInfo.bodyTM, playerAmulet::kTatePos);
  amulet.curseParticles = {BuildCurseAura(node)};
  // The position in this list is the numeric curse state: 0 has no sprite and so no aura, 1 shows
  // the curse and 2 the holy mark.
  amulet.curseSprites = {Sprite(), Sprite::Load("items/curse"), Sprite::Load("items/holy")};
  return amulet;
}

}  // namespace

void BuildCompanions(Node& world, const PlayerScene& scene) {
  auto& ghosts = world.AddChild("follow_ghosts").Add<playerFollowGhosts>();
  ghosts.ghostTemplate = BuildGhost;
  ghosts.playerTM = scene.player.GetNode();
  // Nothing is spawned yet: InitSet runs when the player calls this, and by then the template and
  // playerTM above are set.
  scene.player.playerFollowGhosts = [ghosts = Ref(ghosts)] { ghosts->InitSet(); };

  Node& pets = world.AddChild("pets");
  // The order of the children matters, since playerPetHaniwas collects them once in OnCreate and
  // takes each sibling index as the slot index.
  for (int slot = 0; slot < HaniwaSetInfo::SlotSum; ++slot) BuildPet(pets);
  pets.Add<playerPetHaniwas>().playerTM = scene.player.GetNode();

  // A null amulet means that none is worn. It has to be sorted out here, because SetActive
  // dereferences its argument.
  scene.equip.playerAmulet = [worn = Ref(BuildAmulet(scene.player))](const AmuletPtr& amulet) {
    amulet ? worn->SetActive(amulet) : worn->SetDeactive();
  };
}

}  // namespace game
