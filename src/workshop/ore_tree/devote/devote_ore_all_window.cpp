/*
 * Runs the window that raises many blessings at once. Set makes one slot per blessing and must
 * come before the other calls; Open and each DevoteAll then refresh those same slots, which show
 * or hide themselves. Levels go up as soon as DevoteAll runs, while the player's equipment stats
 * are redone only in Close, not at each repeat of a long hold.
 */
#include "workshop/ore_tree/devote/devote_ore_all_window.hpp"

#include <fmt/format.h>

#include "core/buttons/long_press_button.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "workshop/ore_tree/devote/devotion.hpp"

namespace game {
namespace {

int LvUpableCount() { return static_cast<int>(GetLvUpableBlessList().size()); }

}  // namespace

void devoteOreAllWindow::TargetOreSlot::UpdateStats() {
  GetNode().SetActive(JudgeOreBlessLvUpable(oreBlessData));
  lvText->SetText(std::to_string(oreBlessData->CurrentLv() + 1));
  countText->SetText(fmt::format("{}/{}", GeneralBagOre::GetOreCount(oreBlessData->DataID),
                                 NextLvOreCount(oreBlessData)));
}

void devoteOreAllWindow::Set() {
  openButton->OnClickListener.Subscribe(this, &devoteOreAllWindow::Open);
  closeButton->OnClickListener.Subscribe(this, &devoteOreAllWindow::Close);
  devoteButton->OnLongPressListener.Subscribe(this, &devoteOreAllWindow::DevoteAll);
  for (const OreBlessData* bless : OreBlessDataList::Entity().Real()) {
    TargetOreSlot& slot = Instantiate(slotTemplate, *slotParent);
    slot.oreBlessData = bless;
    slot.oreImage->SetSprite(bless->oreData()->oreSprite);
    oreSlots_.emplace_back(slot);
  }
}

void devoteOreAllWindow::Open() {
  OpenWindow();
  SoundManager::PlaySubButton();
  UpdateDisplay();
  plusLvSum_ = 0;
  UpdatePlusLvText(false);
}

void devoteOreAllWindow::Close() {
  UpdateButtonText();
  CloseWindow();
  playerEquipInfo::Entity().SetEquip(false);
}

void devoteOreAllWindow::DevoteAll() {
  // The list is fixed before the first payment. Each blessing on it gains one level per call, even
  // if it could pay for several.
  const std::vector<const OreBlessData*> list = GetLvUpableBlessList();
  if (list.empty()) return;
  SoundManager::PlayOneShot(lvupSound);
  for (const OreBlessData* bless : list) RaiseBless(bless);
  UpdateDisplay();
  // One level per listed blessing: a call that raises 3 and a second that raises 2 show +3, then
  // +5.
  plusLvSum_ += static_cast<int>(list.size());
  UpdatePlusLvText(true);
  // UpdateDisplay has turned the button off if nothing more can be paid for, and the press still
  // being held has to be ended too.
  if (!devoteButton->Interactable()) devoteButton->ForceStopPress();
}

void devoteOreAllWindow::UpdateDisplay() {
  const int count = LvUpableCount();
  countLocStrEvent->SetVariable("Count", count);
  devoteButton->SetInteractable(count > 0);
  emptyOb->SetActive(count == 0);
  for (const Ref<TargetOreSlot>& slot : oreSlots_) slot->UpdateStats();
  // Slots may just have been shown or hidden, so the grid is laid out after all of them are
  // updated.
  slotParent->Require<ManualGridLayout>().SetLayout();
}

void devoteOreAllWindow::UpdateButtonText() {
  buttonCountLocStrEvent->SetVariable("Count", LvUpableCount());
}

void devoteOreAllWindow::UpdatePlusLvText(bool playAnim) {
  plusLvText->SetText(plusLvSum_ == 0 ? "" : fmt::format("+{}", plusLvSum_));
  if (playAnim) plusTextTween_.SetTween(TweenMethod::DoBeat(plusLvText, 1.2f, 0.3f));
}

}  // namespace game
