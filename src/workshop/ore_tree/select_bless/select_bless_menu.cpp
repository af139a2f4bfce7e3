/*
 * Lets the player page through the blessings of the case picked in a shared list, and equip that
 * case. Both selection callbacks of the list lead to UpdateState, which reads the selection afresh
 * and sets the button, the detail card and the scroll position from it. Card and list share the
 * height of the screen: showing the card raises the list's bottom edge, and hiding it lowers the
 * edge again.
 */
#include "workshop/ore_tree/select_bless/select_bless_menu.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/links/catalog_links.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "workshop/ore_tree/bless_texts.hpp"

namespace game {
namespace {

constexpr float kListBottomAlone = 263;
constexpr float kListBottomOverDetail = 730;

}  // namespace

void selectBlessMenuDetail::OnFirstFrame() {
  nextButton->OnClickListener.Subscribe(this, [this] {
    // Wraps by the number of ores, so three ores give 0, 1, 2, 0. SetBlessInfo uses the index on
    // the blessing list, which must therefore be at least as long.
    if (++showBlessIndex_ >= caseInfo_->GetSettedOreList().size()) showBlessIndex_ = 0;
    SetBlessInfo();
  });
}

void selectBlessMenuDetail::SetActive(OreTreeCasePtr caseInfo) {
  caseInfo_ = std::move(caseInfo);
  GetNode().SetActive(true);
  SetListBottom(kListBottomOverDetail);
  nextButton->GetNode().SetActive(caseInfo_->GetSettedOreList().size() > 1);
  // Reset before SetBlessInfo, since an index left over from a fuller case could lie past the end
  // of this one's list.
  showBlessIndex_ = 0;
  SetBlessInfo();
  fullSetOb->SetActive(caseInfo_->IsFullSetted());
}

void selectBlessMenuDetail::SetDeactive() {
  GetNode().SetActive(false);
  SetListBottom(kListBottomAlone);
}

void selectBlessMenuDetail::SetBlessInfo() {
  const bool any = caseInfo_->HaveAnyOre();
  noTargetOb->SetActive(!any);
  nameLvLocStrEvent->GetNode().SetActive(any);
  // An empty case has no blessing at index 0, so the lookup below must not be reached.
  if (!any) {
    targetText->SetText("");
    effectText->SetText("");
    return;
  }
  const OreBlessData* bless = caseInfo_->GetSettedBlessList().at(showBlessIndex_);
  nameLvLocStrEvent->SetText(OreTreeText("Select_NameLv")
                                 .With("Index", bless->DataID)
                                 .With("Name", bless->GetLocString_Name())
                                 .With("Level", bless->CurrentLv()));
  targetText->SetText(BlessTargetText(bless));
  targetText->GetNode().Require<ForceOpenOreBlessDicText>().SetIsFullSetted(
      caseInfo_->IsFullSetted());
  effectText->SetText(BlessEffectText(bless, caseInfo_->IsFullSetted()));
}

void selectBlessMenuDetail::SetListBottom(float y) {
  listParent->SetOffsets({listParent->OffsetMin().x, y}, listParent->OffsetMax());
}

void selectBlessMenu::InitSet(game::buildingMenu_OreTree& menu) {
  OreTreeMenuSub::InitSet(menu);
  decideButton->OnClickListener.Subscribe(this, &selectBlessMenu::OnClickDecide);
}

void selectBlessMenu::OpenMenu() {
  OreTreeMenuSub::OpenMenu();
  bagOreTreeCaseList->OpenList(
      *listParent, [this] { SlotSelected(); }, [this] { SlotUnselected(); }, false);
  UpdateState();
}

void selectBlessMenu::CloseMenu() {
  bagOreTreeCaseList->CloseList();
  OreTreeMenuSub::CloseMenu();
}

void selectBlessMenu::UpdateState() {
  const OreTreeCasePtr selected = bagOreTreeCaseList->GetSelectedInfo();
  // A case that is already equipped can be looked at but not chosen again.
  decideButton->SetInteractable(selected && !selected->isEquipped);
  if (!selected) return selectBlessMenuDetail->SetDeactive();
  selectBlessMenuDetail->SetActive(selected);
  ScrollTo(selected);
}

void selectBlessMenu::OnClickDecide() {
  OreTreeCaseSetInfo::Equip(bagOreTreeCaseList->GetSelectedInfo());
  // The getter returns a callable, which is run at once, so deciding leaves the screen by the same
  // path as the back button.
  buildingMenu_OreTree->manager->GetBackButtonAction()();
  SoundManager::PlayOneShot(setBlessSound);
}

void selectBlessMenu::ScrollTo(const OreTreeCasePtr& caseInfo) {
  const int last = bagOreTreeCaseList->SlotCount() - 1;
  // With a single slot the division below would be by zero.
  if (last == 0) return;
  // The search has no end check: the case must be in the list, as the list's own selection is.
  int row = 0;
  while (bagOreTreeCaseList->GetInfo(row) != caseInfo) ++row;
  // Row 0 gives 1 and the last row gives 0; in a list of five, row 1 gives 1 - 1/4 = 0.75.
  bagOreTreeCaseList->Scroll().SetNormalizedPosition(1 - static_cast<float>(row) / last);
}

}  // namespace game
