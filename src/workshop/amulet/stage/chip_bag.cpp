/*
 * Fills the strip with the amulet's ores and the help chips, and passes a chip that is taken out
 * to the carrier. One direction is shared by the whole strip: the slots read it to turn their
 * pictures, and Offer gives it to the carried chip. Switching pages also resizes the scrolled
 * content, and the mini slot is checked again on each update because scrolling moves the slot it
 * depends on.
 */
#include "workshop/amulet/stage/chip_bag.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/enum_method.hpp"
#include "core/widgets/manual_layout.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "state/items/amulet_info.hpp"
#include "workshop/amulet/stage/chip_carrier.hpp"
#include "workshop/amulet/stage/chip_slots.hpp"
#include "workshop/amulet/stage/set_ore_menu.hpp"

namespace game::AmuletMenu {

void oreBag::InitSet(setOreMenu& menu) {
  setOreMenu_ = menu;
  for (const auto& slot : oreBagSlots) slot->InitSet(*this);
  for (int i = 0; i < std::ssize(oreBagSlotsHelp); ++i) oreBagSlotsHelp[i]->InitSet(*this, i);
  oreBagMiniSlot->InitSet(*this);
  rotButton->OnClickListener.Subscribe(this, &oreBag::Rotate);
  switchChipButton->OnClickListener.Subscribe(
      this, [this] { ShowPage(page_ == kOrePage ? kHelpPage : kOrePage); });
}

void oreBag::OpenMenu() {
  const AmuletInfo& amulet = setOreMenu_->targetAmuletInfo();
  const std::vector<int>& materials = amulet.materialOresIDList;
  for (size_t i = 0; i < oreBagSlots.size(); ++i) {
    // Slots beyond the materials get null and hide themselves: with three materials, slots 0 to 2
    // are filled.
    oreBagSlots[i]->SetDisplay(i < materials.size() ? OreAmuletDataList::Get(materials[i])
                                                    : nullptr);
  }
  for (const auto& slot : oreBagSlotsHelp) slot->SetDisplay(amulet);
  ShowPage(kOrePage);
  UnselectSlot();
  // This comes after ShowPage, since the mini slot's visibility depends on where the layout and
  // the scroll position have put its target.
  oreBagMiniSlot->OpenMenu(amulet);
}

void oreBag::SetMinislotCGroup() { miniSlotCGroup->SetEnabled(page_ == kHelpPage); }

void oreBag::Offer(int dataID, bool isOre) { oreCarrier->StartCarry(dataID, isOre, oreDir_); }

void oreBag::OnUpdate() {
  PieceStrip::OnUpdate();
  oreBagMiniSlot->CheckLookable();
}

void oreBag::Rotate() {
  // The direction must change before the slots are told, because each SetRot reads it back through
  // oreDir().
  oreDir_ = EnumMethod::ShiftPlus(oreDir_);
  for (const auto& slot : oreBagSlots) slot->SetRot();
  for (const auto& slot : oreBagSlotsHelp) slot->SetRot();
  oreBagMiniSlot->SetRot();
  SoundManager::PlayOneShot(SoundList::Entity().caseGetOre);
}

void oreBag::ShowPage(Page page) {
  page_ = page;
  for (Page each : {kOrePage, kHelpPage}) slotParents[each]->SetActive(each == page);
  // The layout is set before the page's width is read for the scrolled content. The scroll
  // position then goes back to 0, as the pages can differ in width.
  slotParents[page]->Require<ManualHorizontalLayout>().SetLayout();
  myScrollRect->content->SetWidth(slotParents[page]->Size().x);
  myScrollRect->SetNormalizedPosition(0);
  switchButtonImg->SetSprite(switchButtonSprites[page]);
  SetMinislotCGroup();
}

}  // namespace game::AmuletMenu
