/*
 * Keeps the recycle count in the save and turns a full meter into a drawn reward. `AddCount` fills
 * one bar and, at the third, starts a routine that pays after a short pause; the count stays full
 * during that pause, which is how callers know to wait.
 */
#include "base/smith/recycle/recycle_meter.hpp"

#include <algorithm>

#include "base/smith/smith_level_info.hpp"
#include "core/data/common/common_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/base/random.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"

namespace game {

recycleGetItem::Reward recycleGetItem::Draw() {
  // A smith level drawn at the maximum level is thrown away and drawn again, so the loop ends only
  // if another reward has weight.
  while (true) {
    // An index beyond the enum counts as `EndOrb`, the last reward.
    const auto reward =
        std::min(static_cast<Reward>(percentCalc.GetPercentIndex()), Reward::EndOrb);
    if (reward != Reward::SmithLv || smithLevelInfo::CurrentLv() < smithLevelInfo::MaxLv) {
      return reward;
    }
  }
}

void recycleGetItem::GetItem() {
  const CommonData& common = CommonData::Entity();
  const Reward reward = Draw();
  if (reward == Reward::SmithLv) {
    ItemAnim(common.smithLvUpItemSprite);
    ++smithLevelInfo::CurrentLv();
  } else if (reward == Reward::EndOrb) {
    ItemAnim(common.endOrbSprite);
    GeneralBagEndOrb::Add(1);
  } else {
    // The hammer rewards are numbered from 0, so `ThreeHammers`, with value 2, gives 3.
    const int hammers = static_cast<int>(reward) + 1;
    for (int i = 0; i < hammers; ++i) ItemAnim(common.resmithHammerSprite);
    GeneralBagResmithHammer::Add(hammers);
  }
}

void recycleGetItem::ItemAnim(const Sprite& sprite) {
  RandomStream& random = Random::Cosmetic();
  Node& item = Instantiate(itemTemplate, GetNode()).SetSprite(sprite).GetNode();
  item.SetAnchoredPosition({random.Int(250, 420), random.Int(-150, -70)}).SetScale(0);
  ScaleTo(item, 1, 0.4f).Eased(Ease::OutBack);
  // Waits until the pop-in is long over, then shrinks the item and destroys it, so rewards do not
  // pile up under this node.
  ScaleTo(item, 0, 0.2f).Delayed(2).OnComplete([&item] { item.Destroy(); });
}

int& recycleMeter::meterValue() { return SaveManager::saveDataGeneral->recycleMeterCount; }

void recycleMeter::InitSet() {
  // A save made while the meter stood full still owes its reward.
  if (whileAnim()) Pay();
  ShowValue();
}

void recycleMeter::AddCount() {
  SoundManager::PlayOneShot(recycleSound);
  // The old count picks the bar: at 2 it grows the bar with index 2 and the count becomes 3. A
  // call at 3 would make `at` throw.
  ScaleTo(fillBar.at(meterValue()++), 1, 0.3f).Eased(Ease::OutBack);
  if (whileAnim()) StartTask(PayAfterPause());
}

Routine recycleMeter::PayAfterPause() {
  co_await Seconds(0.5f);
  SoundManager::PlayOneShot(createItemSound);
  Pay();
  ShowValue();
  OnRewardListener.Raise();
}

void recycleMeter::Pay() {
  // Emptying the meter also ends `whileAnim`, which lets recycling go on.
  meterValue() = 0;
  recycleGetItem->GetItem();
}

void recycleMeter::ShowValue() {
  for (int i = 0; i < MaxMeterValue; ++i) fillBar[i]->SetScale(i < meterValue() ? 1 : 0);
}

}  // namespace game
