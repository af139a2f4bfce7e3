/*
 * Sorts the real ores in ascending order by the current mode and passes the result to the bag,
 * which shows the last one first, so the highest value leads the strip. The first frame only
 * writes the caption, since the bag lines itself up when it builds its slots.
 */
#include "base/smith/maker/smith_ore_bag_order.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "base/smith/maker/smith_ore_bag.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/enum_method.hpp"
#include "engine/text/label.hpp"

namespace game {

std::vector<const OreData*> smithGimloOreBagOrder::Ordered(OrderMode mode) {
  const auto real = OreDataList::Entity().Real();
  std::vector<const OreData*> ores(real.begin(), real.end());
  // An ore with 3 base and 4 extra attack sorts as 7 under `DigPower`. The bag reverses ties too,
  // so of two equal ores the later one in the table is shown first.
  std::ranges::stable_sort(ores, {}, [mode](const OreData* ore) {
    if (mode == OrderMode::Enchant) return ore->oreGroup->DataID;
    return mode == OrderMode::DigPower ? ore->AtkBase + ore->AtkPlus : ore->DataID;
  });
  return ores;
}

void smithGimloOreBagOrder::OnFirstFrame() {
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(
      this, &smithGimloOreBagOrder::OnClickButton);
  ShowMode();
}

void smithGimloOreBagOrder::OnClickButton() {
  SoundManager::PlaySubButton();
  orderMode_ = EnumMethod::ShiftPlus(orderMode_);
  ShowMode();
  smithGimloOreBag->SetOrder(Ordered(orderMode_));
}

void smithGimloOreBagOrder::ShowMode() {
  label->SetText(
      LocString("Building_Smith", fmt::format("Create_Order{}", EnumMethod::Name(orderMode_))));
}

}  // namespace game
