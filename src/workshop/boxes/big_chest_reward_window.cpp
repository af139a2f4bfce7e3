/*
 * Opens every carried box at once and lists the totals. OpenWindows starts GetAnim, which credits
 * all rewards and empties the bag before the first entry appears, so the listing only shows what
 * is already settled. SetSlot adds the entries one by one and uses setOreCount_ and useSlot_ to
 * put two ores in a row. ResetWindow has to run before each opening to clear the old rows and
 * shrink the window.
 */
#include "workshop/boxes/big_chest_reward_window.hpp"

#include <map>
#include <vector>

#include "base/shop_parts/shop_texts.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "workshop/boxes/box_building.hpp"
#include "workshop/boxes/box_open_menu.hpp"
#include "workshop/boxes/box_reward_decide.hpp"

namespace game {
namespace {

using RewardType = boxRewardDecide::RewardType;

constexpr float kOreImageScale = 1.3f;

// Smith fire is credited but not listed.
constexpr std::array kListedTypes{
    RewardType::Coin,   RewardType::GimloCase,   RewardType::GimloCaseEnchant,
    RewardType::EndOrb, RewardType::WarpMachine, RewardType::Hammer};

// Ores are summed by DataID and all else by type. The ore list starts with a zero for each ore, so
// that it can be indexed at once; the map makes its zeros when a type is first asked for.
struct Totals {
  std::map<RewardType, int> byType;
  std::vector<int> byOre = std::vector<int>(OreDataList::Entity().DataSum());
};

Totals OpenAllBoxes() {
  Totals totals;
  for (int i = 0; i < GeneralBagTreasureBox::GetBoxCount(); ++i) {
    const auto reward = boxRewardDecide::GetRewardInfo(GeneralBagTreasureBox::GetBoxInfo(i));
    boxRewardDecide::AddInBag(reward);
    int& total =
        reward.oreData ? totals.byOre[reward.oreData->DataID] : totals.byType[reward.rewardType];
    // A case counts as one piece, and any other reward adds its value: two coin rewards of 50 and
    // 70 make 120.
    total = CappedSum(total, reward.gimloCaseInfo ? 1 : reward.value);
  }
  // Removed after the loop, which reads the boxes by index and would skip some if they went one at
  // a time.
  GeneralBagTreasureBox::RemoveAllBox();
  return totals;
}

}  // namespace

// Touches the cell of this type alone, so a second call with Ore1 adds to a row that already shows
// Ore0.
void bigChestRewardSlot::SetDisplay(const Sprite& sprite, int count, SlotType type) {
  const RewardCell& cell = cells[static_cast<size_t>(type)];
  cell.node->SetActive(true);
  FadeTo(cell.background, 1, 0.2f);
  ScaleTo(cell.content, 1.f, 0.3f);
  cell.itemImage->SetSprite(sprite).GetNode().SetScale(type == SlotType::Normal ? 1
                                                                                : kOreImageScale);
  cell.countText->SetText(CountText(count));
}

void bigChestRewardWindow::InitSet(buildingMenu_BoxOpen& menu) { menu_ = menu; }

void bigChestRewardWindow::ResetWindow() {
  GetNode().SetScale(0);
  slotParent->GetNode().DestroyChildren();
  scrollRect->SetEnabled(false);
  scrollRect->thumb->SetActive(false);
}

void bigChestRewardWindow::OpenWindows() {
  SoundManager::PlayOneShot(openWindowSound);
  StartRoutine(GetAnim());
}

Routine bigChestRewardWindow::GetAnim() {
  ScaleTo(*this, 1.f, 0.7f).Eased(Ease::OutBack);
  MoveYTo(*this, 100, 0.3f).Relative().Linear().Yoyo();
  // Stands before the first wait, so the rewards are in the bag even if the show is cut short.
  Totals totals = OpenAllBoxes();
  building->RemoveAllBox();
  // Makes the first ore of each opening start a new row.
  setOreCount_ = 0;
  co_await Seconds(0.9f);

  for (const RewardType type : kListedTypes) {
    // Asking the map for a type that no box gave yields 0, which SetSlot skips. The empty clip
    // makes it fall back to a random one of getOther.
    co_await SetSlot(boxRewardDecide::GetSprite({type}), totals.byType[type], false,
                     type == RewardType::Coin ? getCoin : AudioClip());
  }
  for (const OreData* ore : OreDataList::Entity().Real()) {
    co_await SetSlot(ore->oreSprite, totals.byOre[ore->DataID], true, getOre);
  }
  // Scrolling was off since ResetWindow, as SetSlot moves the list itself while it fills.
  scrollRect->SetEnabled(true);
  co_await Seconds(0.5f);

  ScreenCover::SetActive(true);
  Node& backButton = menu_->manager->BackButtonTM().SetScale(0).SetActive(true);
  ScaleTo(backButton, 1.f, 0.2f).OnComplete([] { ScreenCover::SetActive(false); });
}

Routine bigChestRewardWindow::SetSlot(Sprite sprite, int count, bool isOre, AudioClip getSound) {
  using enum bigChestRewardSlot::SlotType;
  // Leaves before the sound, the wait and the ore count, so a missing reward takes no time and no
  // place.
  if (count == 0) co_return;
  if (getSound) {
    SoundManager::PlayOneShot(getSound);
  } else {
    SoundManager::PlayOneShotRand(getOther);
  }

  auto type = Normal;
  // Ores alternate between the left and the right cell: three of them become Ore0, Ore1 and Ore0,
  // which makes two rows, the last half filled.
  if (isOre) type = setOreCount_++ % 2 == 0 ? Ore0 : Ore1;
  // For Ore1 the row of the ore before is kept in useSlot_ and filled up.
  if (type != Ore1) useSlot_ = Instantiate(slotTemplate, slotParent->GetNode());
  useSlot_->SetDisplay(sprite, count, type);
  slotParent->SetLayout();
  scrollRect->SetNormalizedPosition(0);
  co_await Seconds(isOre ? 0.25f : 0.45f);
}

}  // namespace game
