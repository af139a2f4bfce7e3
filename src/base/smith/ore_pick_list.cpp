/*
 * Creates a slot for each real ore on the first update, then reuses the slots and lets the
 * caller's two judges decide which are listed and which are covered. A click on an uncovered slot
 * raises the pick event with its ore.
 */
#include "base/smith/ore_pick_list.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

void OrePickList::InitSet() {
  for (const OreData* ore : OreDataList::Entity().Real()) {
    OrePickSlot& slot = Instantiate(slotTemplate, *slotParent);
    slot.oreData = ore;
    slot.oreImage->SetSprite(ore->oreSprite);
    Node& node = slot.GetNode().SetName(fmt::format("ore_{}", ore->DataID));
    // The handler keeps a reference to this slot, so the slot must live as long as its button can
    // be clicked.
    node.Require<Button>().clicked.Subscribe(this, [this, &slot] { OnClickSlot(slot); });
    slots_.emplace_back(slot);
  }
}

void OrePickList::UpdateDisplay(const Judge& shown, const Judge& interactable) {
  if (slots_.empty()) InitSet();
  for (const auto& slot : slots_) {
    slot->GetNode().SetActive(shown(slot->oreData));
    // The count does not decide visibility; a judge may list an ore that shows ×0.
    slot->countText->SetText(fmt::format("×{}", GeneralBagOre::GetOreCount(slot->oreData)));
    // Without an `interactable` judge no slot is covered.
    slot->cover->SetActive(interactable && !interactable(slot->oreData));
  }
  slotParent->Require<ManualLayoutBase>().SetLayout();
  emptyOb->SetActive(std::ranges::none_of(slotParent->Children(), &Node::IsActive));
}

void OrePickList::OnClickSlot(OrePickSlot& slot) {
  // Covered slots still receive clicks; this check alone turns them away, without sound or event.
  if (slot.cover->IsActive()) return;
  SoundManager::PlaySubButton();
  slot.pulse.SetTween(ScaleTo(slot, 0.9f, 0.1f).Linear().Yoyo());
  OnPickListener.Raise(slot.oreData);
}

}  // namespace game
