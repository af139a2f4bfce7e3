/*
 * Runs the coin smith's screen: a tap on the target area opens the list, the list hands its pick
 * to SetTargetHaniwa, and a long press pays for a new bonus enchant. RerollBonusEnchant makes the
 * change at once, and the routine after it only plays the result out on the label. SetTargetHaniwa
 * refreshes all three displays together, so it runs on opening, on a pick and again when the
 * routine ends.
 */
#include "workshop/haniwa/coin_smith/coin_smith_menu.hpp"

#include "core/buttons/long_press_button.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/text_variables.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "engine/text/label.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "menu/lists/item_lists.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/haniwa/coin_smith/coin_smith_displays.hpp"
#include "workshop/haniwa/coin_smith/coin_smith_rules.hpp"

namespace game {
namespace {

constexpr int kShuffleSteps = 8;
constexpr float kShuffleStepTime = 0.13f;

/// Never `last` again, unless there is no other.
int NextShuffleIndex(int count, int last) {
  // The count must be at least 1. With exactly 1 the loop stops after one draw, where a plain
  // comparison with the last index would spin forever. A last index of -1 matches nothing, so the
  // first draw is free.
  int index = 0;
  do {
    index = Random::Cosmetic().Int(0, count);
  } while (count > 1 && index == last);
  return index;
}

}  // namespace

void coinSmithHaniwaMenu::InitSet() {
  HaniwaMenuMain::InitSet();
  EventTriggerMethod::SetEvent(*tapArea, PointerEventKind::Down, [this] {
    SoundManager::PlaySubButton();
    subMenu->OpenMenu();
  });
  coinSmithHaniwaAction->actionButton->OnLongPressListener.Subscribe(
      this, &coinSmithHaniwaMenu::DoAction);
}

void coinSmithHaniwaMenu::OpenMenu() {
  HaniwaMenuMain::OpenMenu();
  TutorialManager::PlayTutorial(TutorialName::HaniwaEnchaChange, 1);
  SetTargetHaniwa(nullptr);
}

void coinSmithHaniwaMenu::SetTargetHaniwa(HaniwaPtr haniwa) {
  targetHaniwaInfo_ = std::move(haniwa);
  coinSmithHaniwaTarget->SetDisplay(targetHaniwaInfo_);
  coinSmithHaniwaEnchaList->SetDisplay(targetHaniwaInfo_);
  coinSmithHaniwaAction->SetDisplay(targetHaniwaInfo_);
  enchaText->SetText("-");
  // Without a target the dash stays, and ShowEnchant, which reads the target's level, is not
  // reached.
  if (targetHaniwaInfo_) ShowEnchant(targetHaniwaInfo_->bEn.GetEnchantData());
}

void coinSmithHaniwaMenu::ShowEnchant(const EnchantData* enchant) {
  // Pairs the given enchant with the target's own level, so the shuffled candidates appear at the
  // level they would really have; a change swaps the id and keeps the level.
  const EnchantStats shown(enchant, targetHaniwaInfo_->bEn.lv);
  enchaText->SetText(LocString("Common", "AnyValue").With("Value", shown.GetLocVar_Enchant(true)));
}

void coinSmithHaniwaMenu::DoAction() {
  if (!targetHaniwaInfo_) return;
  // Taken before the reroll, because afterwards the new enchant is the present one and would be
  // left out of its own shuffle.
  std::vector<const EnchantData*> candidates = GetTargetEnchants(*targetHaniwaInfo_);
  const bool paid = RerollBonusEnchant(*targetHaniwaInfo_);
  // The count has already gone up if the payment went through, so the button shows the next price
  // from here on.
  coinSmithHaniwaAction->SetDisplay(targetHaniwaInfo_);
  if (paid) StartRoutine(ActionAnim(std::move(candidates)));
}

Routine coinSmithHaniwaMenu::ActionAnim(std::vector<const EnchantData*> candidates) {
  ScreenCover::SetActive(true);
  SoundManager::PlayOneShot(coinSound);
  co_await Seconds(0.45f);

  coinSmithHaniwaAction->SetButtonActive(false);
  // Eight steps of 0.13 seconds come to 1.04, so the result shows about 1.5 seconds after the
  // press, the opening wait of 0.45 included.
  for (int step = 0, index = -1; step < kShuffleSteps; ++step) {
    SoundManager::PlayOneShot(selectSound);
    index = NextShuffleIndex(static_cast<int>(candidates.size()), index);
    ShowEnchant(candidates[index]);
    co_await Seconds(kShuffleStepTime);
  }

  ShowEnchant(targetHaniwaInfo_->bEn.GetEnchantData());
  SoundManager::PlayOneShot(actionSound);
  coinSmithHaniwaAction->SetButtonActive(true);
  co_await TweenMethod::DoBeat(enchaText, 0.8f, 0.1f);
  if (targetHaniwaInfo_->IsEquipped()) playerEquipInfo::Entity().SetEquip(false);
  // Setting the same haniwa again brings the change count and the candidates up to date, which
  // DoAction left as they were.
  SetTargetHaniwa(targetHaniwaInfo_);
  ScreenCover::SetActive(false);
}

void coinSmithHaniwaSubMenu::OpenMenu() {
  HaniwaMenuSub::OpenMenu();
  bagHaniwaList->SetChangeCountTextsActive(true);
}

void coinSmithHaniwaSubMenu::CloseMenu() {
  bagHaniwaList->SetChangeCountTextsActive(false);
  HaniwaMenuSub::CloseMenu();
}

HaniwaMenuSub::Condition coinSmithHaniwaSubMenu::GetInListConditions() const {
  // The condition keeps its own pointer to the target of this moment. It compares addresses, so a
  // second haniwa with equal data stays listed, and with no target nothing is held back.
  return [target = MainMenu<coinSmithHaniwaMenu>().targetHaniwaInfo()](const HaniwaInfo& haniwa) {
    return haniwa.hasBEn && &haniwa != target.get();
  };
}

void coinSmithHaniwaSubMenu::OnClickDecide() {
  auto& smith = MainMenu<coinSmithHaniwaMenu>();
  smith.SetTargetHaniwa(Picked());
  smith.Manager().ClickBackButton();
}

}  // namespace game
