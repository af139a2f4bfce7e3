/*
 * Turns the state of the stage into two readouts: the attack range summed over the placed ores,
 * and a bonus enchant that brightens when it is lit.
 */
#include "base/smith/maker/stage_displays.hpp"

#include <fmt/format.h>

#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/text_variables.hpp"
#include "engine/text/label.hpp"
#include "menu/placing/ore_board.hpp"
#include "state/items/gimlo_case_info.hpp"

namespace game {
namespace {

constexpr float kUnlitAlpha = 0.3f;

}  // namespace

void gimloStageAtkDisplay::UpdateDisplay(std::span<const SetOreInfo> ores) {
  int least = 0;
  int most = 0;
  // Ores with base 3 plus 2 and base 5 plus 0 give "8~10".
  for (const SetOreInfo& ore : ores) {
    least += ore.oreData->AtkBase;
    most += ore.oreData->AtkBase + ore.oreData->AtkPlus;
  }
  text->SetText(ores.empty() ? "-" : fmt::format("{}~{}", least, most));
}

void gimloStageBonusEnchantDisplay::StartSet(const GimloCaseInfo& gimloCase) {
  GetNode().SetActive(gimloCase.HasBonusEnchant());
  if (gimloCase.HasBonusEnchant()) {
    caseEnchantText->SetVariable("Value", gimloCase.bEnSts.GetLocVar_Enchant(true));
  }
  // Also clears what the last case left in `lit_`, so the sound can play again for this one.
  SetLit(false);
}

void gimloStageBonusEnchantDisplay::SetLit(bool lit) {
  // Sounds only on the change from unlit to lit; repeated calls with true stay silent.
  if (lit && !lit_) SoundManager::PlayOneShot(activeEnchantSound, 0.5f);
  lit_ = lit;
  caseEnchantText->SetAlpha(lit ? 1 : kUnlitAlpha);
}

}  // namespace game
