/*
 * Banks what a run gathered, then shows it over the player as a coin total and rising pictures.
 * GetItemsWhenOut joins the two halves: SendItemsToBag moves the haul into the general bags at
 * once, and GetAnim shows it over time with pooled pop-ups. ReadRunBag and ShowCredited serve a
 * run that was cut off: one describes it for the save, the other shows it without banking
 * anything.
 */
#include "player/hud/result/player_get_dig_result.hpp"

#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/base/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "player/hud/result/result_pop_ups.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/run_bag.hpp"

namespace game {
namespace {

constexpr float kLargestPopUp = 3.5f;
constexpr float kRisePerScale = 0.7f;
/// Before the coin total, and again after it.
constexpr float kPause = 0.3f;

}  // namespace

void digResultAnimOb::InitSet() { GetNode().SetActive(false); }

void digResultAnimOb::SetAnim(const Sprite& sprite, float scale) {
  SetUsable(false);
  sRenderer->SetSprite(sprite).SetAlpha(1);
  RandomStream& random = Random::Cosmetic();
  GetNode()
      .SetPosition({random.Float(-0.3f, 0.3f), random.Float(-0.1f, 0.1f)})
      .SetScale(0)
      .SetActive(true);

  // A scale of 5 is cut to 3.5 and rises 3.5 * 0.7 = 2.45; a scale of 1 rises 0.7. The fade starts
  // when the rise ends, and the element is usable again after one second.
  scale = std::min(scale, kLargestPopUp);
  MoveYTo(*this, scale * kRisePerScale, 0.8f).Relative();
  ScaleTo(*this, scale, 0.2f);
  FadeTo(sRenderer, 0, 0.2f).Delayed(0.8f).OnComplete([this] {
    SetUsable(true);
    GetNode().SetActive(false);
  });
}

void playerGetDigResult::OnCreate() {
  SceneEntity::OnCreate();
  // The template and the parent must be set before this runs.
  objectPool_ = {popUpTemplate, *itemObParent};
}

// The argument is evaluated first, so the haul is banked before the routine starts and does not
// depend on how far it gets.
void playerGetDigResult::GetItemsWhenOut() { StartRoutine(GetAnim(SendItemsToBag())); }

Haul playerGetDigResult::SendItemsToBag() {
  Haul haul = groundBagUI->PutAwayAllItems();
  // The coin counter is not reset here, because GetAnim still reads it; a second call would bank
  // the same coins again.
  GeneralBagCoin::AddCoin(groundCoinUI->bagCoinValue());
  for (const OreData* ore : haul.ores) GeneralBagOre::AddOre(ore, 1);
  for (const StorageBoxInfo& box : haul.boxes)
    GeneralBagTreasureBox::AddBox(box.boxRank, box.getYPos);
  GeneralBagRuinCoin::Add(haul.ruinCoins);
  GeneralBagRuinCoinBroken::Add(haul.brokenRuinCoins);
  return haul;
}

// Takes the haul by value, as the routine still uses it after the caller has returned.
Routine playerGetDigResult::GetAnim(Haul haul) {
  // Read now: a new run may begin, and reset the counter, during the pause.
  const int coins = groundCoinUI->bagCoinValue();
  const bool skip = SaveManager::saveDataSetting->skipItemGetAnim;
  co_await Seconds(kPause);
  if (coins > 0) {
    ShowCoinTotal(coins);
    co_await Seconds(kPause);
  }
  for (const ResultPopUp& popUp : PlanResultPopUps(haul, skip)) {
    SoundManager::PlayOneShotRand(itemSound);
    objectPool_.GetEntity().SetAnim(popUp.sprite, popUp.scale);
    co_await Seconds(waitTime);
  }
}

void playerGetDigResult::ShowCoinTotal(int coins) {
  SoundManager::PlayOneShot(coinSound);
  coinText->SetText("<sprite=0>" + std::to_string(coins));
  coinText->GetNode().SetPosition({0, 0.2f});
  coinTween_.Kill();
  // The text rises for one second, stands for half a second and shrinks from 1.5 seconds on.
  coinTween_ = Sequence(*this)
                   .Append(ScaleTo(coinText, 1, 0.2f))
                   .Join(MoveYTo(coinText, 1.5f, 1))
                   .Insert(1.5f, ScaleTo(coinText, 0, 0.2f));
}

RunBag playerGetDigResult::ReadRunBag() const {
  // The counter can still hold coins that are already banked, so outside the ground the answer
  // must be an empty bag.
  if (!playerGroundInOutChecker::Entity().inGround) return {};
  const Haul& haul = groundBagUI->Contents();
  RunBag bag{groundCoinUI->bagCoinValue(), {}, haul.boxes, haul.ruinCoins, haul.brokenRuinCoins};
  // The run bag holds the ore's ID, not a pointer; ShowCredited looks the ore up again by it.
  for (const OreData* ore : haul.ores) bag.oreIDs.push_back(ore->DataID);
  return bag;
}

void playerGetDigResult::ShowCredited(const RunBag& bag) {
  Haul haul{.boxes = bag.boxes, .ruinCoins = bag.ruinCoins};
  for (int id : bag.oreIDs) haul.ores.push_back(OreDataList::Get(id));
  StartRoutine(GetAnim(std::move(haul)));
}

}  // namespace game
