/*
 * Shows each ore group on a card that unfolds to its ores and enchants. Opening a slot creates one
 * line per enchant and measures how tall the unfolded card must be; later refreshes only fill in
 * the ores found and uncover lines. A tap on the card changes its height, while a tap on an
 * uncovered line leads to the enchant's own card.
 */
#include "board/catalog/ore_group_page.hpp"

#include "board/catalog/catalog_jumps.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/saved_progress.hpp"
#include "core/pause/sub_board_menu_base.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

constexpr float kFoldTime = 0.3f;
constexpr float kHeightAroundDetail = 220;

}  // namespace

int dicOreGroup::SlotSum() const { return OreGroupDataList::Entity().DataSum(); }

void dicOreGroupSlotEnchantSlot::InitSet(const EnchantData* enchant) {
  enchantData_ = enchant;
  iconImg->SetSprite(enchant->iconSprite);
  nameLocStrEvent->SetText(enchant->GetLocString_Name());
}

// Works one way: a line is uncovered here but never covered again.
void dicOreGroupSlotEnchantSlot::CheckOpen() {
  if (!SavedProgress::HasUsedEnchant(enchantData_->DataID)) return;
  contentOb->SetActive(true);
  coverOb->SetActive(false);
}

void dicOreGroupSlotEnchantSlot::OnPointerClick(const PointerEvent& /*event*/) {
  // A covered line must not give its enchant away, so it ignores taps.
  if (coverOb->IsActive()) return;
  ForceOpenEnchantDic::Entity().OpenEnchantDic(enchantData_->DataID,
                                               PreWindowInfo::Around(GetNode()));
}

const OreGroupData& dicOreGroupSlot::targetOreGroupData() const {
  return *OreGroupDataList::Get(index_);
}

bool dicOreGroupSlot::IsOpen() const { return targetOreGroupData().GroupIsOpen(); }

void dicOreGroupSlot::OpenSlot() {
  const OreGroupData& group = targetOreGroupData();
  typeImg->SetSprite(group.oreType == OreType::Metal ? "icons/metal" : "icons/gem");
  nameLocStrEvent->SetText(group.GetLocString_Name());
  // Lines are appended and never cleared, so this counts on running once per card.
  for (const EnchantData* enchant : group.enchantDatas) {
    auto& line = Instantiate(enchantSlotTemplate, *enchantSlotParent);
    line.InitSet(enchant);
    enchantSlots_.emplace_back(line);
  }
  // The layout has to run before the height of the lines is read. If they take up 300, the detail
  // area becomes 160 + 300 = 460 high and the unfolded card 460 + 220 = 680.
  enchantSlotParent->Require<ManualVerticalLayout>().SetLayout();
  detailRTM->SetHeight(enchantSlotParent->Size().y + kOreRowHeight);
  expandSizeY_ = detailRTM->Size().y + kHeightAroundDetail;
  dicSlot::OpenSlot();
}

void dicOreGroupSlot::UpdateDisplay() {
  // All pictures start hidden, and the ores that the player has got fill them from the front,
  // leaving no gaps for those not found. Ores beyond the number of pictures are left out.
  for (const Ref<Image>& image : oreImages) image->SetEnabled(false);
  auto next = oreImages.begin();
  for (const OreData* ore : OreDataList::Entity().Real()) {
    if (next == oreImages.end()) break;
    if (ore->oreGroup == &targetOreGroupData() && SavedProgress::HasGotOre(ore->DataID))
      (*next++)->SetSprite(ore->oreSprite).SetEnabled(true);
  }
  for (const auto& line : enchantSlots_) line->CheckOpen();
}

void dicOreGroupSlot::OnPointerClick(const PointerEvent& /*event*/) {
  // A covered card cannot unfold, and a moving one ignores taps until its tween ends.
  if (coverOb->IsActive() || whileAnim_) return;
  SoundManager::PlaySubButton();
  detailOpened_ = !detailOpened_;
  arrowRTM->SetRotation(detailOpened_ ? 180 : 0);
  whileAnim_ = true;
  // Only the height changes; the card keeps the width it has.
  const Vec2 size(GetNode().Size().x, detailOpened_ ? expandSizeY_ : defaultSizeY);
  SizeTo(*this, size, kFoldTime).Unscaled().OnComplete([this] { whileAnim_ = false; });
}

}  // namespace game
