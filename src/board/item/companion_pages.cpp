/*
 * Refreshes the equipped haniwa and totems each time their page opens, before the base opens it.
 * Array position i belongs to entry i of kSlots.
 */
#include "board/item/companion_pages.hpp"

#include "menu/cards/haniwa_slot_display.hpp"
#include "menu/cards/totem_stats_display.hpp"

namespace game {

void subContetnsEquipHaniwa::OpenWindow() {
  for (int i = 0; i < HaniwaSetInfo::SlotSum; ++i) {
    const HaniwaPtr haniwa = HaniwaSetInfo::Get(HaniwaSetInfo::kSlots[i]);
    coverObs[i]->SetActive(!haniwa);
    // An empty slot keeps its old contents under the cover.
    if (haniwa) haniwaSlotDisplays[i]->UpdateDisplay(*haniwa);
  }
  SubBoardMenuContentsBase::OpenWindow();
}

void subContetnsEquipTotem::OpenWindow() {
  for (int i = 0; i < TotemSetInfo::SetSlotSum; ++i) {
    const TotemData* totem = TotemSetInfo::GetInfo(TotemSetInfo::kSlots[i]);
    // An empty slot passes null on to the display.
    totemStatsDisplays[i]->SetDisplay(totem);
    covers[i]->SetActive(!totem);
  }
  SubBoardMenuContentsBase::OpenWindow();
}

}  // namespace game
