/*
 * Looks an enchant up in the equipped set and shows its name, either as floating text through the
 * HUD display or on this sign. The lookup compares data pointers, so an equal copy of the enchant
 * would not match.
 */
#include "ground/blocks/enchant_demand.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "player/enchants/enchant_effect.hpp"
#include "player/hud/equip/enchant_effect_display.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"

namespace game {

bool EnchantDemand::IsMet(const EnchantData* enchant) {
  return std::ranges::any_of(
      playerEquipInfo::Current().enchantsList,
      [enchant](const auto& effect) { return effect->enchantData == enchant; });
}

void EnchantDemand::Announce(const EnchantData* enchant) {
  enchantEffectDisplay::Entity().ShowText(nullptr, enchant->GetEnchantName(1, false, false), true,
                                          true);
}

void EnchantDemand::TargetEnchantTextAnim(const EnchantData* enchant) {
  // A sequence still running from an earlier call would otherwise hide the sign in the middle of
  // the new showing.
  enchaTextTween_.Kill();
  GetNode().SetActive(true);
  write(*enchant);
  // Growth is set by speed, so a sign caught half grown needs less time.
  enchaTextTween_ = Sequence(*this)
                        .Append(ScaleTo(*this, 1, 5).BySpeed())
                        .Append(ScaleTo(*this, 0, 0.15f).Delayed(2))
                        .OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace game
