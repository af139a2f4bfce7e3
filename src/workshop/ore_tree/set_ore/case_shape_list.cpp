/*
 * Runs the window that shows all shapes in a grid beside the case. Opening it reads the case anew,
 * so caseInfo must be set by then, which setOreMenu::OpenMenu does. A tap on a shape only scrolls
 * the strip to that ore and closes the window; the case is not changed from here.
 */
#include "workshop/ore_tree/set_ore/case_shape_list.hpp"

#include <fmt/format.h>

#include "core/buttons/custom_button.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/shape_picture.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "menu/placing/piece_carrier.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/ore_tree/bless_texts.hpp"
#include "workshop/ore_tree/set_ore/case_ore_bag.hpp"

namespace game::OreTreeSetOreMenu {

void oreTreeCaseShapeListSlot::InitSet(oreTreeCaseShapeList& shapeList, int index) {
  index_ = index;
  GetNode().SetName(fmt::format("shape_{}", index));
  const OreData* ore = OreDataList::Get(index);
  ShowShape(*shapeImg, ore->shapeInfo, ore->shapeSpriteRich);
  // The index is captured by value, as the parameter is gone by the time of the click.
  GetNode().Require<Button>().clicked.Subscribe(
      &shapeList, [&shapeList, index] { shapeList.OnClickSlot(index); });
}

void oreTreeCaseShapeListSlot::UpdateDisplay(const OreTreeCaseInfo& caseInfo) {
  const OreBlessData* bless = OreBlessDataList::Get(index_);
  targetText->SetText(BlessTargetText(bless));
  settedOb->SetActive(caseInfo.JudgeBlessIsActive(bless));
}

void oreTreeCaseShapeListSlot::SetShapeReverse(bool reverse) {
  // Without the qualifier the name would find this member, which takes one argument, and the call
  // would not compile.
  game::SetShapeReverse(*shapeImg, reverse);
}

void oreTreeCaseShapeList::ThisInitSet() {
  openButton->OnClickListener.Subscribe(this, &oreTreeCaseShapeList::Open);
  closeButton->OnClickListener.Subscribe(this, &oreTreeCaseShapeList::Close);
  for (const OreData* ore : OreDataList::Entity().Real()) {
    slots_.emplace_back(Instantiate(slotTemplate, *slotParent))->InitSet(*this, ore->DataID);
  }
  slotParent->Require<ManualGridLayout>().SetLayout();
}

void oreTreeCaseShapeList::Open() {
  OpenWindow(nullptr, 0.15f);
  caseImg->SetDisplay(*caseInfo);
  ShowCaseTargets(*targetText, caseInfo, true);
  // Ores laid or lifted while the window is closed are not reported to it, so each opening
  // refreshes every slot.
  for (const auto& slot : slots_) slot->UpdateDisplay(*caseInfo);
}

void oreTreeCaseShapeList::Close() { CloseWindow(0.125f); }

void oreTreeCaseShapeList::OnClickSlot(int index) {
  oreBag->MoveToTargetSlot(OreDataList::Get(index));
  SoundManager::PlaySubButton();
  Close();
}

void oreTreeCaseShapeList::SetSlotsReverse(bool reverse) {
  // The strip's own mirror button leads here too, even while the window is closed, so Open need
  // not set the mirroring.
  for (const auto& slot : slots_) slot->SetShapeReverse(reverse);
}

}  // namespace game::OreTreeSetOreMenu
