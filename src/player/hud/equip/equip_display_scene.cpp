/*
 * Builds the button that shows the equip sets and the pool of enchant names over the player. The
 * button's node also holds the currentEquipDisplay, whose slots are filled here and whose
 * OnClickChange answers the click. Costs and colours are drawn later by SetDisplay.
 */
#include "core/kit/buttons.hpp"
#include "player/hud/equip/current_equip_display.hpp"
#include "player/hud/equip/enchant_effect_display.hpp"
#include "player/hud/hud_places.hpp"
#include "player/hud/widget_scenes.hpp"
#include "player/looks/name_stack.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kSlotSide = 170;
constexpr float kNameSize = 42;
constexpr Color kGainColor = Color::Hex(0x9df0b0);
constexpr Color kEndColor = Color::Hex(0xb4b8cc);

currentEquipDisplay::SlotInfo BuildSlot(Node& parent, std::string name, float y) {
  Node& slot =
      Plate(parent, std::move(name), Center(0, y, kSlotSide, kSlotSide), "ui/card").GetNode();
  GimloView& gimlo = BuildGimloView(slot, 112);
  gimlo.GetNode().SetAnchoredPosition({0, 22}).SetRotation(40);
  gimloCostComponent& cost = BuildGimloCost(slot, 36);
  cost.GetNode().SetAnchoredPosition({0, -46});
  return {slot, gimlo, cost};
}

}  // namespace

currentEquipDisplay& BuildEquipDisplay(Node& hud) {
  CustomButton& button = HitArea(hud, "equip_sets", hud_place::Equipment());
  // OnClickChange plays its own sounds, one for a switch and another for a refusal.
  button.buttonSoundType = CustomButton::ButtonSoundType::None;
  Node& node = button.GetNode();
  auto& display = node.Add<currentEquipDisplay>();
  // The order matters: SlotOf uses the equip number as the index, so set_0 has to be number Zero.
  display.slotInfos = {BuildSlot(node, "set_0", 76), BuildSlot(node, "set_1", -76)};
  // The swap sign belongs to the second slot, so it disappears with it when SetDisplay finds a
  // single set.
  Picture(*display.slotInfos[1].slotOb, "swap", TopLeft(-18, -4, 56, 56), "icons/swap");
  display.switchEquipSound = AudioClip::Load("effects/switch_equip");
  button.OnClickListener.Subscribe(&display, &currentEquipDisplay::OnClickChange);
  return display;
}

void BuildEnchantNames(Node& player) {
  Node& node = player.AddChild("enchant_names").SetPosition({0, 0.2f});
  for (enchantEffectDisplay::TextInfo& info : node.Add<enchantEffectDisplay>().textInfos) {
    // Both labels share the node that AnimText moves, and it activates one of them according to
    // the direction.
    info.ob = NameStack::AddName(node, "name");
    info.upText = AddWorldText(*info.ob, "up", kNameSize, kGainColor);
    info.downText = AddWorldText(*info.ob, "down", kNameSize, kEndColor);
  }
}

}  // namespace game
