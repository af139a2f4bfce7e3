/*
 * Fills a totem card, or turns it into an empty slot when given null. Each part is set in both
 * cases, so a card can pass from a totem to an empty slot and back without keeping old content.
 */
#include "menu/cards/totem_stats_display.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/text/localization_method.hpp"
#include "core/text/text_variables.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {
namespace {

constexpr int kNameSuffixPercent = 80;

}  // namespace

void totemStatsDisplay::SetDisplay(const TotemData* totem) {
  const CommonData& common = CommonData::Entity();
  const LocString nothing = LocalizationMethod::GetLocStr_Empty();
  notSetOb->SetActive(!totem);
  lvImage->GetNode().SetActive(totem != nullptr);
  totemImage->SetSprite(totem ? totem->headSprite : common.sleepTotemSprite);
  nameLocStrEvent->SetText(totem ? totem->GetLocString_TotemName(kNameSuffixPercent) : nothing);
  getCountText->SetText(totem ? std::to_string(GeneralBagTotem::GetCount(totem)) : "-");
  detailLocStrEvent->SetText(totem ? totem->GetLocString_EffectDetail() : nothing);
  // Cleared first because a totem may have no enchant, and then nothing below writes to this
  // label.
  enchaLocStrEvent->SetText(nothing);
  // From here on the totem is dereferenced, so null must leave now.
  if (!totem) return;

  // The level is a direct index into the icons; at() throws if there is no icon for it.
  lvImage->SetSprite(common.totemLvIconSprites.at(totem->GetCurrentLv()));
  if (const std::optional<EnchantStats> enchant = totem->GetEnchantStats()) {
    enchaLocStrEvent->SetText(
        LocString("Common", "AnyValue").With("Value", enchant->GetLocVar_Enchant(true)));
  }
}

}  // namespace game
