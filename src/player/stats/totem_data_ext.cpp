/*
 * Answers questions about a totem from the player's current lists and keeps no state of its own.
 * Copies are found by comparing addresses, so a totem must be passed as the same object that the
 * list holds.
 */
#include "player/stats/totem_data_ext.hpp"

#include <algorithm>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "player/stats/chance.hpp"
#include "player/stats/player_equip_info.hpp"

namespace game {

int TotemDataExt::ActiveCount(const TotemData* totem) {
  if (!playerEquipInfo::HasEntity()) return 0;
  return static_cast<int>(std::ranges::count(playerEquipInfo::Entity().activeTotemsList, totem));
}

bool TotemDataExt::RollChance(const TotemData* totem) {
  const int copies = ActiveCount(totem);
  // The count is tested first, so that Current is not asked without a player. With luck 10, two
  // copies roll at 30 percent each, about 51 percent together.
  return copies > 0 &&
         RollPercentEach(copies, kBaseChance + playerEquipInfo::Current().PlusPercentChance);
}

int TotemDataExt::BlessValue(const TotemData* totem) {
  return totem->JudgeApplyOreBless() ? totem->ThisOreBless()->GetCurrentValueIntWhenDig() : 0;
}

void TotemDataExt::PlayBlessParticles(const TotemData* totem) {
  if (!totem->JudgeApplyOreBless()) return;
  for (int i = ActiveCount(totem); i > 0; --i) totem->ThisOreBless()->PlayPlayerParticle();
}

}  // namespace game
