/*
 * Shows the enchants as cards that fold and unfold. Opening the page first records which ore
 * groups are open, and each card reads that record back through its page when it writes its group
 * names. A tap and a jump from elsewhere both pass through StartFold, which sets the arrow, mask
 * and detail text before the card changes size.
 */
#include "board/catalog/enchant_page.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "core/data/saved_progress.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

constexpr float kFoldTime = 0.3f;
constexpr auto kUnknownGroup = "？？？？";

}  // namespace

int dicEnchant::SlotSum() const { return EnchantDataList::Entity().DataSum(); }

// The flags are rebuilt before the base opens the page, so a card refreshed during that call finds
// current ones.
void dicEnchant::OpenWindow() {
  SetGroupOpenList();
  dictionaryContentsBase::OpenWindow();
}

// OreGroupIsOpen looks a flag up by group ID, so each group's place in the data list has to equal
// its DataID.
void dicEnchant::SetGroupOpenList() {
  oreGroupIsOpenList_.clear();
  for (const OreGroupData* group : OreGroupDataList::Entity().list)
    oreGroupIsOpenList_.push_back(group->GroupIsOpen());
}

void dicEnchant::ForceOpenSlot(int enchantIndex) {
  if (!HasSlot(enchantIndex)) return;
  static_cast<dicEnchantSlot&>(*dicSlots_[enchantIndex]).ForceOpenDetail();
  ScrollToSlot(enchantIndex);
}

const EnchantData& dicEnchantSlot::targetEnchantData() const {
  return *EnchantDataList::Get(index_);
}

bool dicEnchantSlot::IsOpen() const { return SavedProgress::HasUsedEnchant(index_); }

void dicEnchantSlot::InitSet(int i) {
  dicSlot::InitSet(i);
  button->OnClickListener.Subscribe(this, &dicEnchantSlot::OnClick);
}

void dicEnchantSlot::OpenSlot() {
  dicSlot::OpenSlot();
  const EnchantData& enchant = targetEnchantData();
  iconImg->SetSprite(enchant.iconSprite);
  nameLocStrEvent->SetText(enchant.GetLocString_Name());
  detailLocStrEvent->SetText(enchant.GetLocString_EffectDetail(false));
  button->SetInteractable(true);
}

// An enchant of one open group named Iron and one closed group reads "(Iron) (？？？？)".
void dicEnchantSlot::UpdateDisplay() {
  const dicEnchant& page = *GetNode().GetAbove<dicEnchant>();
  std::string text;
  for (const OreGroupData* group : targetEnchantData().ParentOreGroups()) {
    if (!text.empty()) text += ' ';
    text += "(" + (page.OreGroupIsOpen(group->DataID) ? group->DataName() : kUnknownGroup) + ")";
  }
  enchantGroupText->SetText(text);
}

void dicEnchantSlot::OnClick() {
  // Taps are dropped while the card is still moving; the completion callback lifts the block.
  if (whileAnim_) return;
  whileAnim_ = true;
  SoundManager::PlaySubButton();
  StartFold(!detailOpened_);
  SizeTo(*this, detailOpened_ ? kOpenSize : kFoldedSize, kFoldTime).Unscaled().OnComplete([this] {
    mask->SetEnabled(false);
    // The text stays active while the card folds, so that it can be seen sliding away under the
    // mask, and is switched off only at the end.
    detailLocStrEvent->GetNode().SetActive(detailOpened_);
    whileAnim_ = false;
  });
}

// Takes the full size at once, without a tween, so that the page can scroll to the card right
// after. A card that is already unfolded is left alone.
void dicEnchantSlot::ForceOpenDetail() {
  if (detailOpened_) return;
  StartFold(true);
  GetNode().SetSize(kOpenSize);
}

void dicEnchantSlot::StartFold(bool open) {
  detailOpened_ = open;
  arrowRect->SetTurn({open ? 180 : 0, 0});
  mask->SetEnabled(true);
  detailLocStrEvent->GetNode().SetActive(true);
}

}  // namespace game
