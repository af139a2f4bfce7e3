/*
 * Fills the catalog cards for blocks: a card opens once its block has been broken at least once,
 * sets picture, name and hit points on opening, and renews the count on every later update.
 */
#include "board/catalog/block_page.hpp"

#include "core/data/block/normal_block_data.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/save/save_manager.hpp"

namespace game {

int dicBlock::SlotSum() const { return NormalBlockDataList::Entity().DataSum(); }

int dicBlockSlot::DestroyedCount() const {
  return SaveManager::saveDataStatistics->DestroyedNBlock.at(index_);
}

void dicBlockSlot::OpenSlot() {
  // The base call swaps the cover for the content; without it the card would be filled in but stay
  // covered.
  dicSlot::OpenSlot();
  const NormalBlockData& block = *NormalBlockDataList::Get(index_);
  blockImg->SetSprite(block.modelSprite);
  nameLocStrEvent->SetText(block.GetLocString_Name());
  hpText->SetText(std::to_string(block.Hp));
}

void dicBlockSlot::UpdateDisplay() {
  destroyCountLocStrEvent->SetVariable("Value", DestroyedCount());
}

}  // namespace game
