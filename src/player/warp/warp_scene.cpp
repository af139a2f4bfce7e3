/*
 * Builds the nodes for warping and wires their components together. The creator sits on a node in
 * the world layer, with templates from which it makes machines later. The button, the distance
 * text and the long-press actions share one widget node among the ground's controls, while the
 * label for putting animates a node of its own. The references between them are set here, before
 * any press can use them.
 */
#include "player/warp/warp_scene.hpp"

#include "core/data/totem/totem_data.hpp"
#include "core/kit/buttons.hpp"
#include "core/kit/surfaces.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "player/hud/hud_places.hpp"
#include "player/hud/hud_scene.hpp"
#include "player/player_manager.hpp"
#include "player/player_scene.hpp"
#include "player/warp/ground_warp_ui.hpp"
#include "player/warp/warp_machine_creator.hpp"
#include "player/warp/warp_texts.hpp"

namespace game {
namespace {

using namespace kit;

constexpr Color kMachineLight = Color::Hex(0x7fe0f8);
constexpr Color kOneWayLight = Color::Hex(0x9cf0b0);

/// The halo shows that a machine is there while the player stands in front of it.
Node& BuildMachine(Node& parent, std::string_view sprite, Color light) {
  Node& machine = parent.AddChild("machine");
  // The halo is drawn one step below the machine, so it shows around the sprite without covering
  // it.
  SpriteRenderer& halo = AddWorldSprite(machine, "fx/glow", world_order::kProp - 1);
  halo.SetColor(light.WithAlpha(0.75f));
  AddWorldSprite(machine, sprite, world_order::kProp);
  return machine;
}

Node& BuildLook(Node& button, std::string name, std::string_view icon, Words caption) {
  Node& look = Box(button, std::move(name));
  Picture(look, "icon", Top(0, 12, 96, 96), icon);
  Text(look, "caption", BottomBand(24, 46, 8), std::move(caption), kBody.Size(32));
  return look;
}

/// A look whose long press would do nothing.
void Greyed(Node& look) {
  // The indices follow the order in BuildLook: icon first, caption second. A child added before
  // them there would break this.
  look.Child(0).Require<Image>().SetAlpha(0.35f);
  look.Child(1).Require<Label>().SetColor(kWood);
}

void BuildButton(groundWarpUI& widget) {
  // The button's own sound is off; putting and warping each play their own clip.
  widget.button =
      PausableLongPressButton(widget.GetNode(), "button", hud_place::WarpButton(),
                              {.skin = Skin::Paper, .sound = CustomButton::ButtonSoundType::None});
  Node& face = widget.button->GetNode();
  Node& none = BuildLook(face, "none", "items/warp_machine", LocString("OtherWindow", "Warp_None"));
  Greyed(none);
  Node& away = BuildLook(face, "away", "icons/home", LocString("OtherWindow", "Warp_Home"));
  Greyed(away);
  // This look is kept apart from modeObs because it has no mode of its own. It starts hidden, and
  // SetMode shows it in place of the first look.
  widget.awayOb = away.SetActive(false);
  Node& warp = BuildLook(face, "home", "icons/home", LocString("OtherWindow", "Warp_Home"));
  // The ring is a child of the warp look, so it is seen just while a press would warp.
  Image& ring = Plate(warp, "ring", Fill(-10, -10, -10, -2), "ui/rounded_outline", kMachineLight);
  FadeTo(ring, 0.35f, 0.6f).Eased(Ease::InOutSine).Yoyo(kForever);
  // The order must match the Mode enum, None, Put, Warp, since SetMode uses the mode as an index.
  widget.modeObs = {
      none, BuildLook(face, "put", "items/warp_machine", LocString("OtherWindow", "Warp_Put")),
      warp};
  // The tag hangs on the button's face and not on a look, so the stock stays visible in all modes.
  Node& tag = Plate(face, "stock", TopRight(-20, -30, 96, 56), "ui/tag", kWoodDark).GetNode();
  widget.countText = Text(tag, "count", Fill(8, 0, 8, 2), {}, kOutlined.Size(40));
}

void BuildPutLabel(groundWarpUI& widget) {
  const Place place = BottomLeft(28, 560, 340, 92).Pivot({0.25f, 0});
  // At scale 0 the label cannot be seen; putWarpText on this same node scales it up during a hold
  // and back down.
  Node& pill = Plate(widget.GetNode(), "putting", place, "ui/pill").GetNode().SetScale(0);
  Text(pill, "text", Fill(24, 4, 24, 4), LocString("OtherWindow", "Warp_Putting"),
       kOutlined.Size(42));
  pill.Add<putWarpText>().groundWarpUI = widget;
}

void BuildWidget(const PlayerScene& field) {
  // The widget starts inactive, and EnterGround activates it once the player has had a machine.
  Node& node = Box(*field.inGroundUis.uis, "warp").SetActive(false);
  JoinArrows(field, node);
  auto& widget = node.Add<groundWarpUI>();
  // This must be the very object from the totem list, because equipped copies are counted by
  // address.
  widget.fireTotem = TotemDataList::Entity().fireTotem;
  BuildButton(widget);
  BuildPutLabel(widget);

  auto& distance = node.Add<warpPosText>();
  distance.groundWarpUI = widget;
  distance.text =
      Text(node, "distance", hud_place::WarpText(), {}, kOutlined.Size(60).Tint(kMachineLight));

  auto& actions = node.Add<groundWarpLongPress>();
  // The widget and the actions refer to each other: the widget hands over a completed press, and
  // after putting a machine the actions call back to have the mode settled again.
  actions.groundWarpUI = widget;
  actions.warpPosText = distance;
  actions.putSound = AudioClip::Load("effects/warp_put");
  widget.groundWarpLongPress = actions;
}

}  // namespace

warpMachineCreator& BuildWarps(const StageLayers& layers, const PlayerScene& field) {
  Node& machines = layers.world.AddChild("warp_machines");
  auto& creator = machines.Add<warpMachineCreator>();
  // The parent is the creator's own node. Clearing its children removes the machines but leaves
  // the creator, so nothing else that should outlast a ground may be added under it.
  creator.parent = machines;
  // The templates capture nothing, so they stay valid after this function returns.
  creator.machineTemplate = [](Node& parent) -> Node& {
    return BuildMachine(parent, "props/warp_machine", kMachineLight);
  };
  creator.oneWayTemplate = [](Node& parent) -> Node& {
    return BuildMachine(parent, "props/warp_one_way", kOneWayLight);
  };
  creator.warpSound = AudioClip::Load("effects/warp");
  // The warp routine uses the model to turn the player to the left on arrival.
  creator.playerModel = field.player.playerModel;
  BuildWidget(field);
  return creator;
}

}  // namespace game
