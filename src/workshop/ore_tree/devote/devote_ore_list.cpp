/*
 * Builds one slot per ore and redraws the slots from the player's levels and stock. A click is
 * only passed on through OnClickSlotListener; the listener decides on the selection and calls back
 * with SetSelected, SetPos and KeepInView. Slots are looked up by ore id, and InitSet must run
 * before the first lookup.
 */
#include "workshop/ore_tree/devote/devote_ore_list.hpp"

#include <fmt/format.h>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "workshop/ore_tree/bless_texts.hpp"
#include "workshop/ore_tree/devote/devotion.hpp"

namespace game {
namespace {

struct Margins {
  float top;
  float bottom;
};
constexpr Margins kAlone{215, 10};
// Gives up the room for the title, which SetPos hides, and leaves 510 below for the detail card,
// which is 500 high.
constexpr Margins kOverDetail{15, 510};

}  // namespace

void devoteOreSlot::InitSet(int index) {
  index_ = index;
  GetNode().SetName(fmt::format("ore_{}", index));
  oreImage->SetSprite(OreDataList::Get(index)->oreSprite);
}

void devoteOreSlot::UpdateSlot() {
  const OreBlessData* bless = OreBlessDataList::Get(index_);
  const bool enough = JudgeOreBlessLvUpable(bless);
  lvLocStrEvent->SetVariable("Level", bless->CurrentLv());
  requiredCountText->SetText(fmt::format("/{}", NextLvOreCount(bless)));
  ShowStock(*bagCountText, GeneralBagOre::GetOreCount(index_), enough);
  checkOb->SetActive(enough);
  targetText->SetText(BlessTargetText(bless));
}

void devoteOreSlot::SetSelected(bool selected) {
  GetNode().SetScale(selected ? 1.03f : 1);
  selectedOb->SetActive(selected);
}

void devoteOreSlot::AnimLvText() {
  lvTextTween_.SetTween(TweenMethod::DoBeat(lvLocStrEvent, 1.1f, 0.3f));
}

void devoteOreList::InitSet() {
  for (const OreData* ore : OreDataList::Entity().Real()) {
    devoteOreSlot& slot = Instantiate(slotTemplate, *slotParent);
    slot.InitSet(ore->DataID);
    slot.GetNode().Require<Button>().clicked.Subscribe(
        this, [this, ore] { OnClickSlotListener.Raise(ore->DataID); });
    // GetSlot reads position id - 1, so Real() has to give the ores in order of id, from 1 and
    // without gaps.
    slots_.emplace_back(slot);
  }
  slotParent->Require<ManualLayoutBase>().SetLayout();
  SetPos(false);
}

void devoteOreList::UpdateList() {
  for (const Ref<devoteOreSlot>& slot : slots_) slot->UpdateSlot();
}

void devoteOreList::KeepInView(int index) {
  const Node& slot = GetSlot(index).GetNode();
  // Tests against the list's present rectangle, so SetPos(true) has to shrink it first. Slots
  // above the lower edge are left where they are.
  if (slot.WorldPosition().y < GetNode().WorldRect().min.y) {
    GetNode().Require<ScrollView>().CentreOn(slot);
  }
}

void devoteOreList::SetPos(bool detailActive) {
  titleOb->SetActive(!detailActive);
  const Margins margins = detailActive ? kOverDetail : kAlone;
  Node& node = GetNode();
  node.SetOffsets({node.OffsetMin().x, margins.bottom}, {node.OffsetMax().x, -margins.top});
}

}  // namespace game
