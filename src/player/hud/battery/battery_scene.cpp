/*
 * Builds the energy gauge in the world, beside the player, and the component that runs it among
 * the UI nodes. The bar is a child of the player and so moves along, while groundBatteryUI holds
 * references to the bar, its fill and its number.
 */
#include "core/data/totem/totem_data.hpp"
#include "core/kit/palette.hpp"
#include "engine/text/label.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/hud/widget_scenes.hpp"

namespace game {
namespace {

constexpr Color kEnergyColor = Color::Hex(0x5fe6a0);
// In cells, before the gauge is scaled down.
constexpr Vec2 kTroughSize{0.31f, 0.9f};
constexpr Vec2 kFillSize{0.2f, 0.78f};

}  // namespace

groundBatteryUI& BuildBattery(Node& uis, Node& player) {
  // Hidden until EnterGround shows it. StandBehind later flips the sign of x and keeps the
  // distance of 0.62.
  Node& bar = player.AddChild("battery_bar").SetPosition({0.62f, 0.1f}).SetActive(false);
  Node& gauge = bar.AddChild("gauge").SetScale(0.8f);
  // A pale rim sets the trough off from the darkness.
  AddWorldSprite(gauge, "ui/meter_vertical_fill", world_order::kGauge)
      .SetSize(kTroughSize + 0.05f)
      .SetColor(kit::kPaper);
  AddWorldSprite(gauge, "ui/meter_vertical_back", world_order::kGauge).SetSize(kTroughSize);
  // The node sits on the fill's lower edge, at -0.39, and the sprite is raised by the same 0.39.
  // Scaling the node in y therefore drains the fill downwards instead of towards its middle.
  Node& fill = gauge.AddChild("fill").SetPosition({0, -kFillSize.y / 2});
  AddWorldSprite(fill, "ui/meter_vertical_fill", world_order::kGauge + 1, {0, kFillSize.y / 2})
      .SetSize(kFillSize)
      .SetColor(kEnergyColor);

  auto& battery = uis.AddChild("battery").Add<groundBatteryUI>();
  battery.barOb = bar;
  battery.barFill = fill;
  battery.leftEnergyText = AddWorldText(bar, "energy", 36);
  battery.leftEnergyText->GetNode().SetPosition({0, -0.54f});
  battery.growthTotem = TotemDataList::Entity().growthTotem;
  battery.storeTotem = TotemDataList::Entity().storeTotem;
  battery.changeBatterySound = AudioClip::Load("effects/battery_change");
  return battery;
}

}  // namespace game
