/*
 * Assembles a node tree for each of the player's two figures and fills in the playerModel that
 * drives them. Each figure goes through AddFigure, which wires up the body, its animator and the
 * gimlo, and then receives its animator states and its eyes. The state names are joined here from
 * a view and a suffix, and the pose table at the end repeats them as literals, so the two must
 * agree. Both figures put their eyes into the same playerEyes lists, so an expression is switched
 * on both at once.
 */
#include <fmt/format.h>

#include "engine/tween/animator/animator.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/looks/looks_scene.hpp"
#include "player/looks/player_eyes.hpp"
#include "player/looks/player_model.hpp"

namespace game {
namespace {

// The eyes take the orders +1 to +3 over the body, which keeps them under a gimlo at +5. Behind
// the body, the blade at -3 and its handle at -2 both stay below it.
constexpr int kEyesOrder = world_order::kPlayer + 1;
constexpr int kGimloInFront = world_order::kPlayer + 5;
constexpr int kGimloBehind = world_order::kPlayer - 3;
constexpr float kGimloScale = 0.6f;
constexpr float kLean = 0.1f;
/// Two steps, and one thrust of the gimlo, at a speed of 100.
constexpr float kStrideTime = 0.5f;
constexpr float kThrustTime = 0.2f;
constexpr float kBreathTime = 1.8f;

// Numbers the pictures from 0: "side_walk" with a count of 4 loads player/side_walk_0 to
// player/side_walk_3.
std::vector<Sprite> Frames(std::string_view name, int count) {
  std::vector<Sprite> frames;
  for (int i = 0; i < count; ++i)
    frames.push_back(Sprite::Load(fmt::format("player/{}_{}", name, i)));
  return frames;
}

void AddBodyStates(Animator& animator, SpriteRenderer& skin, const std::string& view,
                   int walkFrames) {
  animator.AddState(view + "_idle", kBreathTime)
      .Loop()
      .Frames(skin, {Sprite::Load(fmt::format("player/{}_idle", view))})
      .Stretch(skin, {{0, {1, 1}}, {kBreathTime / 2, {1.025f, 0.975f}}, {kBreathTime, {1, 1}}})
      .Position(skin, {{0, {0, 0}}, {kBreathTime / 2, {0, -0.012f}}, {kBreathTime, {0, 0}}});
  // The body rises twice in a stride, at 0.125 and 0.375 seconds, once for each step. The single
  // scale key of 1 undoes a breath that was cut off in mid-stretch.
  animator.AddState(view + "_walk", kStrideTime)
      .Loop()
      .Frames(skin, Frames(view + "_walk", walkFrames))
      .Scale(skin, {{0, 1}})
      .Position(skin, {{0, {0, 0}},
                       {kStrideTime / 4, {0, 0.04f}},
                       {kStrideTime / 2, {0, 0}},
                       {kStrideTime * 3 / 4, {0, 0.04f}},
                       {kStrideTime, {0, 0}}});
}

void AddEyes(Node& skin, std::string_view prefix, playerEyes& eyes) {
  const auto add = [&](std::string_view look, int order) -> Node& {
    return AddWorldSprite(skin, fmt::format("player/{}_{}", prefix, look), order).GetNode();
  };
  eyes.eyeStatsObjsList[0].emplace_back(add("normal", kEyesOrder));
  eyes.eyeObs.emplace_back(add("awake", kEyesOrder + 1).SetActive(false));
  size_t stats = 1;
  // The names must stay in the order of EyeStats, because the index simply counts on from 1: love,
  // kira, batu.
  for (const char* look : {"love", "kira", "batu"}) {
    eyes.eyeStatsObjsList[stats++].emplace_back(add(look, kEyesOrder + 2).SetActive(false));
  }
}

// The handle has to be the blade's first child, since playerModel finds it as child 0.
void AddGimlo(playerModel::ModelInfos& info) {
  Node& hand = info.bodyTM->AddChild("hand").SetScale(kGimloScale);
  SpriteRenderer& blade = AddWorldSprite(hand, "player/gimlo_blade", kGimloInFront);
  AddWorldSprite(blade.GetNode(), "player/gimlo_handle", kGimloInFront + 1);
  info.gimloSRenderer = blade;
  info.gimloAnimator = blade.GetNode().Add<Animator>();
  info.gimloAnimator->SetEnabled(false);
  // The blade slides from -0.16 to 0.04 in 0.12 seconds and back in 0.08, along the hand's own
  // axis, so turning the hand is enough to aim the stroke.
  info.gimloAnimator->AddState("dig", kThrustTime)
      .Loop()
      .Frames(blade, Frames("gimlo_blade", 4))
      .Position(blade, {{0, {0, -0.16f}},
                        {kThrustTime * 0.6f, {0, 0.04f}, Ease::OutQuad},
                        {kThrustTime, {0, -0.16f}, Ease::InQuad}});
}

/// Returns the body's picture, for its animations.
SpriteRenderer& AddFigure(Node& figure, playerModel::ModelInfos& info, std::string_view sprite) {
  // The body must be stored before AddGimlo runs, which hangs the hand on it.
  info.baseOb = figure;
  info.bodyTM = figure.AddChild("body");
  info.bodyAnimator = info.bodyTM->Add<Animator>();
  SpriteRenderer& skin = AddWorldSprite(*info.bodyTM, sprite, world_order::kPlayer);
  AddGimlo(info);
  return skin;
}

}  // namespace

playerModel& BuildPlayerModel(Node& player, playerEyes& eyes) {
  Node& node = player.AddChild("model");
  auto& model = node.Add<playerModel>();
  model.gimloSprite = Sprite::Load("player/gimlo_blade");

  SpriteRenderer& side = AddFigure(node.AddChild("side"), model.horizontalInfo, "player/side_idle");
  AddBodyStates(*model.horizontalInfo.bodyAnimator, side, "side", 4);
  AddEyes(side.GetNode(), "side_eyes", eyes);

  // Hidden at first, because playerModel starts out facing Left.
  SpriteRenderer& front =
      AddFigure(node.AddChild("front").SetActive(false), model.verticalInfo, "player/down_idle");
  AddBodyStates(*model.verticalInfo.bodyAnimator, front, "down", 2);
  AddBodyStates(*model.verticalInfo.bodyAnimator, front, "up", 2);
  AddEyes(front.GetNode(), "eyes", eyes);

  const playerModel::Pose sideways{"side_idle", "side_walk",   {-0.45f, -0.2f},
                                   -90,         kGimloInFront, {-kLean, 0}};
  // Index 0 is Up and 2 is Down. The two sideways entries are equal, since the side figure is
  // mirrored as a whole.
  model.poses = {{{"up_idle", "up_walk", {0, 0.55f}, 180, kGimloBehind, {0, kLean}},
                  sideways,
                  {"down_idle", "down_walk", {0, -0.5f}, 0, kGimloInFront, {0, -kLean}},
                  sideways}};
  return model;
}

}  // namespace game
