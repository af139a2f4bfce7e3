/*
 * Shows the player's ores as a grid of tappable slots, one for each entry of the ore list. InitSet
 * makes the slots once, hidden; Open then refreshes them from the bag's counts. A tap asks the
 * stage to take some of that ore, and the slot is refreshed when the stage accepts.
 */
#include "base/ore_shop/ore_shop_bag.hpp"

#include <algorithm>

#include "base/ore_shop/ore_shop_stage.hpp"
#include "base/shop_parts/shop_texts.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

void oreShopBagSlot::InitSet(oreShopBag& bag, int oreId) {
  oreId_ = oreId;
  const OreData* ore = OreDataList::Get(oreId);
  oreImage->SetSprite(ore->oreSprite);
  priceText->SetText(PriceText(ore->orePrice));
  GetNode().SetName("ore_" + std::to_string(oreId)).SetActive(false);
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(
      &bag, [&bag, oreId] { bag.OnClickSlot(oreId); });
}

bool oreShopBagSlot::UpdateSlot() {
  const bool wasActive = SlotIsActive();
  const int count = GeneralBagOre::GetOreCount(oreId_);
  // At zero the old text stays, as the slot is hidden on the next line anyway.
  if (count > 0) countText->SetText(CountText(count));
  GetNode().SetActive(count > 0);
  return wasActive != SlotIsActive();
}

void oreShopBag::InitSet() {
  for (const OreData* ore : OreDataList::Entity().list) {
    slots_.emplace_back(Instantiate(slotTemplate, layout->GetNode()))->InitSet(*this, ore->DataID);
  }
}

void oreShopBag::Open() {
  // The results are ignored because a single Arrange follows for the whole grid.
  for (const auto& slot : slots_) slot->UpdateSlot();
  Arrange();
}

bool oreShopBag::HaveActiveSlot() const {
  return std::ranges::any_of(slots_, [](const auto& slot) { return slot->SlotIsActive(); });
}

void oreShopBag::OnClickSlot(int oreId) {
  if (stage->AddOre(OreDataList::Get(oreId))) UpdateSlot(oreId);
}

void oreShopBag::UpdateSlot(int oreId) {
  // Slots are found by position, so each ore's DataID must equal its place in the ore list. The
  // grid is laid out again just when a slot appeared or vanished.
  if (slots_.at(oreId)->UpdateSlot()) Arrange();
}

void oreShopBag::Arrange() {
  layout->SetLayout();
  emptyOb->SetActive(!HaveActiveSlot());
}

}  // namespace game
