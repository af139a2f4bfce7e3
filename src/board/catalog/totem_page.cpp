/*
 * Shows the totems, one card per record, with the card index used as the totem's ID. Opening a
 * card fills its picture, name and effect, while the enchant it brings is rewritten on each
 * refresh because it depends on the totem's level.
 */
#include "board/catalog/totem_page.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/saved_progress.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game {

int dicTotem::SlotSum() const { return TotemDataList::Entity().DataSum(); }

const TotemData& dicTotemSlot::targetTotemData() const { return *TotemDataList::Get(index_); }

bool dicTotemSlot::IsOpen() const { return SavedProgress::TotemCount(index_) > 0; }

void dicTotemSlot::OpenSlot() {
  dicSlot::OpenSlot();
  const TotemData& totem = targetTotemData();
  totemImage->SetSprite(totem.headSprite);
  nameLocStrEvent->SetText(totem.GetLocString_TotemName(100));
  detailLocStrEvent->SetText(totem.GetLocString_EffectDetail());
}

void dicTotemSlot::UpdateDisplay() {
  const TotemData& totem = targetTotemData();
  // Having a totem opens its card, but the enchant stays masked while the level is 0.
  enchantText->SetText(totem.GetCurrentLv() > 0 ? totem.bonusEnchant->GetEnchantName(1, true, true)
                                                : "???");
}

}  // namespace game
