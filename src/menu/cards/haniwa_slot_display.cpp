/*
 * Fills a haniwa card from the item's data, overwriting every field so that one card can show
 * different haniwas in turn.
 */
#include "menu/cards/haniwa_slot_display.hpp"

#include <fmt/core.h>

#include "core/data/haniwa/haniwa_data.hpp"
#include "core/text/text_variables.hpp"
#include "engine/text/label.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {

void haniwaSlotDisplay::UpdateDisplay(const HaniwaInfo& haniwaInfo) {
  picture->SetDisplay(haniwaInfo);
  // A base level of 12 with 3 extra reads 12(+3), the bracket at size 45.
  levelText->SetText(fmt::format("{}<size=45>(+{})", haniwaInfo.baseLv, haniwaInfo.plusLv));
  nameText->SetText(haniwaInfo.GetLocStirng_HaniwaName());
  stats0Text->SetText(haniwaInfo.HeadData()->GetLocString_StatDisplay(haniwaInfo.LvSum()));
  stats1Text->SetText(haniwaInfo.BodyData()->GetLocString_StatDisplay(haniwaInfo.LvSum()));
  if (haniwaInfo.hasBEn) {
    enchaText->SetVariable("Value", haniwaInfo.bEn.GetLocVar_Enchant(true));
  } else {
    // Without this, the enchant of the haniwa shown before would remain.
    enchaText->SetVariable("Value", LocString("Common", "None"));
  }
}

}  // namespace game
