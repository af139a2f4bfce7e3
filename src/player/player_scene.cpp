/*
 * Assembles the player, its cameras and its on-screen controls, and wires the components to each
 * other. `BuildPlayer` puts the player and the cameras into the world layer, the widgets and
 * controls into the HUD layer and the opening under the managers. Later steps use handles filled
 * by earlier ones, so the order of the calls matters. The result is a bundle of references to
 * components that live on these nodes.
 */
#include "player/player_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/ui/key_binding.hpp"
#include "ground/light/player_light_up.hpp"
#include "player/camera/ground_zoom_ui.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/hud/hud_places.hpp"
#include "player/input/long_press_check.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/input/player_ui_pos.hpp"
#include "player/input/ui_skelton_controller.hpp"
#include "player/looks/looks_scene.hpp"
#include "player/looks/player_eyes.hpp"
#include "player/looks/player_model.hpp"
#include "player/opening/opening_anim.hpp"
#include "player/player_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/save/save_data_setting.hpp"

namespace game {
namespace {

using Sound = CustomButton::ButtonSoundType;

/// Nine cells across a 16:9 screen.
constexpr float kCameraSize = 8;
constexpr Vec2 kArrowSize{200, 186};
/// From the middle of the pad to the middle of an arrow.
constexpr Vec2 kArrowReach{204, 160};

// A row's place in the table becomes its index in `vcams`, so moving a row gives its camera to
// another mode. A positive y offset puts the middle of the view above the player, who then stands
// lower on the screen.
playerCameras& BuildCameras(Node& world, Node& player) {
  struct Setup {
    const char* name;
    /// From the player to the middle of the view.
    Vec2 offset;
    float damping;
  };
  // In the ground the player stands above the middle, so that the arrows hide little of the way
  // down.
  constexpr std::array kSetups{
      Setup{"field", {0, 0.5f}, 0.35f},   Setup{"menu", {0, 2}, 0.35f},
      Setup{"ground", {0, -0.5f}, 0.35f}, Setup{"zoom", {0, 0}, 0.35f},
      Setup{"goal", {0, 0}, 0},           Setup{"ruin_goal", {0, 1.5f}, 0.5f}};
  Node& node = world.AddChild("cameras");
  auto& cameras = node.Add<playerCameras>();
  for (size_t i = 0; i < kSetups.size(); ++i) {
    auto& camera = node.AddChild(kSetups[i].name).SetPosition(kSetups[i].offset).Add<Camera>();
    camera.size = kCameraSize;
    camera.follow = player;
    camera.damping = kSetups[i].damping;
    cameras.vcams[i] = camera;
  }
  return cameras;
}

// The direction scales the reach on each axis, so right lands at (204, 0) and up at (0, 160). The
// key is bound to the node that carries the button, which ties keyboard and touch to one control.
CustomButton& BuildArrow(Node& pad, Direction dir, const char* name, const char* sprite, Key key) {
  const Vec2 centre = DirectionExt::ToV2(dir) * kArrowReach;
  Image& face =
      kit::Panel(pad, name, kit::Center(centre.x, centre.y, kArrowSize.x, kArrowSize.y), sprite);
  face.SetAlpha(playerArrowInput::kArrowAlpha);
  face.GetNode().Add<KeyBinding>(key);
  return face.GetNode().Add<CustomButtonPCon>();
}

// Covers the up arrow: its centre is at 160 + 16 = 176, and it is 256 wide against the arrow's
// 200. It also shares the Up key with that arrow, and starts inactive.
CustomButton& BuildEnterButton(Node& pad) {
  auto& button = kit::Button(pad, "enter", kit::Center(0, kArrowReach.y + 16, 256, 170),
                             {.text = LocString("Common", "EnterBuilding")});
  button.GetNode().SetActive(false).Add<KeyBinding>(Key::Up, Key::Enter);
  return button;
}

// The pad gets its own `CanvasGroup` here, and `BuildZoom` later requires it from the same node.
playerArrowInput& BuildArrows(Node& parent) {
  Node& pad = kit::Box(parent, "arrows", hud_place::ArrowPad());
  pad.Add<CanvasGroup>();
  auto& arrows = pad.Add<playerArrowInput>();
  arrows.playerArrowInputLongPressCheck = pad.Add<playerArrowInputLongPressCheck>();
  // The list goes by position: the four directions clockwise from up, then the enter button.
  arrows.buttons = {BuildArrow(pad, Direction::Up, "up", "ui/pad_up", Key::Up),
                    BuildArrow(pad, Direction::Right, "right", "ui/pad_right", Key::Right),
                    BuildArrow(pad, Direction::Down, "down", "ui/pad_down", Key::Down),
                    BuildArrow(pad, Direction::Left, "left", "ui/pad_left", Key::Left),
                    BuildEnterButton(pad)};
  return arrows;
}

// Two nested nodes, so that the component and its group stay on an active node while the inner
// one, `uis`, is switched off.
InGroundUis& BuildWidgetHolder(Node& hud) {
  Node& node = kit::Box(hud, "run");
  auto& holder = node.Add<InGroundUis>();
  holder.uis = kit::Box(node, "widgets").SetActive(false);
  holder.canvasGroup = node.Add<CanvasGroup>(0.f);
  return holder;
}

// Takes the finished arrows, because the zoom holds the pad's group beside its own. The node
// starts inactive, so something else has to show the button.
groundZoomUI& BuildZoom(Node& uis, const playerArrowInput& arrows) {
  Node& node = kit::Box(uis, "zoom", hud_place::ZoomButton()).SetActive(false);
  auto& zoom = node.Add<groundZoomUI>();
  zoom.zoomButton =
      kit::Button(node, "button", kit::Fill(),
                  {.skin = kit::Skin::Paper, .icon = "icons/zoom", .sound = Sound::None});
  zoom.zoomCanvasGroup = node.Add<CanvasGroup>();
  zoom.arrowsCanvasGroup = arrows.GetNode().Require<CanvasGroup>();
  return zoom;
}

// Reads the height from a newly made `SaveDataSetting`, which gives the default and not the
// player's saved choice. The empty node keeps that height as the base for the targets.
playerUIPos& BuildHeightKeeper(Node& controls, std::vector<Ref<Node>> targets) {
  auto& keeper = controls.Add<playerUIPos>();
  keeper.baseUIRTM =
      controls.AddChild("default_height").SetAnchoredPosition({0, SaveDataSetting().PlayerUIPosY});
  keeper.targetUIsRTM = std::move(targets);
  return keeper;
}

// Reads `playerArrowInput` and `playerModel` from the player, so both handles must be filled
// before the call.
OpeningAnim& BuildOpening(Node& managers, const PlayerManager& player) {
  auto& opening = managers.AddChild("opening").Add<OpeningAnim>();
  // The whole pad is the part that waits: it is scaled to nothing until the landing.
  opening.startDisableTms = {player.playerArrowInput->GetNode()};
  opening.windSound = AudioClip::Load("effects/wind");
  opening.landingSound = AudioClip::Load("effects/landing");
  opening.playerModel = player.playerModel->GetNode();
  opening.landingParticle = BuildLandingPuff(player.GetNode());
  opening.playerArrowInput = player.playerArrowInput;
  return opening;
}

}  // namespace

PlayerScene BuildPlayer(const StageLayers& layers) {
  Node& node = layers.world.AddChild("player");
  auto& player = node.Add<PlayerManager>();
  auto& equip = node.Add<playerEquipInfo>();
  auto& eyes = node.Add<playerEyes>();
  player.playerLightUp = node.Add<playerLightUp>();
  // The eyes must exist before the model, which is built with them.
  player.playerModel = BuildPlayerModel(node, eyes);
  BuildPlayerEffects(node);
  // The cameras hang under the world and not under the player's node; they keep up with the player
  // through `follow`.
  playerCameras& cameras = BuildCameras(layers.world, node);

  InGroundUis& widgets = BuildWidgetHolder(layers.hud);
  auto& crossing = node.Add<playerGroundInOutChecker>();
  crossing.inGroundUis = widgets;

  // The zoom fades the pad's own group and the see-through setting this one, so they never fight.
  Node& controls = kit::Box(layers.hud, "controls");
  auto& seeThrough = controls.Add<uiSkeltonController>();
  seeThrough.canvasGroups = {controls.Add<CanvasGroup>()};
  // A pause menu leaves a strip at the foot of the screen, where the pad would show through.
  SubBoardMenuManager::OnOpenChanged.Subscribe(
      &seeThrough, [&controls](bool open) { controls.SetActive(!open); });
  playerArrowInput& arrows = BuildArrows(controls);
  player.playerArrowInput = arrows;
  // Needs `widgets.uis` and the arrows, so the widget holder and the pad are built before it.
  groundZoomUI& zoom = BuildZoom(*widgets.uis, arrows);
  widgets.zoom = zoom;
  // The pad and the zoom button sit under different parents, so both are listed here to share one
  // height setting.
  playerUIPos& uiPos = BuildHeightKeeper(controls, {arrows.GetNode(), zoom.GetNode()});

  // The values fill `PlayerScene` by position and must keep the order of its fields. The opening
  // is built last, when the player's handles are set.
  return {player,
          eyes,
          equip,
          cameras,
          crossing,
          arrows,
          widgets,
          zoom,
          uiPos,
          seeThrough,
          BuildOpening(layers.managers, player)};
}

}  // namespace game
