/*
 * Fills and animates the card that shows a finished gimlo. `OpenInfo` stores the gimlo and
 * activates the node, the animator then calls `StartStarAnim`, and `ShowStars` hands control back
 * with a trigger that leads to `EndAnim`. These steps all read `gimloInfo_`, so it is set before
 * the node becomes active.
 */
#include "base/smith/result/gimlo_create_info.hpp"

#include "base/smith/result/complete_create_menu.hpp"
#include "base/smith/smith_texts.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/animator/animator.hpp"
#include "engine/tween/tween.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/views/info_fav_component.hpp"
#include "state/items/views/item_views.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/notices/new_discovery_manager.hpp"

namespace game {

void gimloCreateInfo::OpenInfo(GimloPtr gimlo) {
  gimloInfo_ = std::move(gimlo);
  gimloImage->SetDisplay(*gimloInfo_);
  atkText->SetText(std::to_string(gimloInfo_->Atk));
  gimloCostComponent->SetCost(gimloInfo_->Cost);
  ShowEnchants(*enchantText, gimloInfo_->gimloEnchantStats);
  // Runs after `ShowEnchants`, so that the notice replaces whatever an empty list produced.
  if (gimloInfo_->gimloEnchantStats.empty()) enchantText->SetText(SmithText("Result_NoEnchant"));
  favButton->SetInfo(gimloInfo_);
  favButton->GetNode().SetScale({1, 0});
  GetNode().SetActive(true);
  SetAnimatorSpeed();
}

void gimloCreateInfo::CloseInfo() {
  GetNode().SetActive(false);
  for (const auto& star : stars) star->SetScale(0).SetRotation(0);
  // The texts fade in during the state "details"; left opaque, they would already be visible while
  // the next card plays "appear".
  atkText->SetAlpha(0);
  enchantText->SetAlpha(0);
  ShowEnchants(*enchantText, {});
}

void gimloCreateInfo::SetAnimatorSpeed() {
  animator->speed = game::completeCreateMenu::SpeedCreateMode() ? 1.5f : 1;
}

void gimloCreateInfo::StartStarAnim() { StartRoutine(ShowStars()); }

Routine gimloCreateInfo::ShowStars() {
  const bool fast = game::completeCreateMenu::SpeedCreateMode();
  const int rank = gimloInfo_->Rank;
  co_await Seconds(fast ? 0.05f : 0.1f);
  for (int i = 0; i < rank; ++i) {
    // The pitch depends on the rank and not on `i`, so the stars of one gimlo sound alike: rank 3
    // gives 1.06 for each.
    SoundManager::PlayOneShotPitch(starSound, 1 + 0.02f * rank);
    ScaleTo(stars[i], 1, 0.4f).Eased(Ease::OutBack);
    SpinTo(stars[i], fast ? 360 : 720, 0.4f);
    co_await Seconds(fast ? 0.13f : 0.22f);
  }
  co_await Seconds(fast ? 0.2f : 0.25f);
  SetAnimatorSpeed();
  animator->SetTrigger("EndStarAnim");
  SoundManager::PlayOneShot(detailSound);
}

void gimloCreateInfo::EndAnim() {
  std::vector<bool>& seen = SaveManager::saveDataStatistics->EnchantUsedStatistics;
  for (const EnchantStats& enchant : gimloInfo_->gimloEnchantStats) {
    // Since an id is marked at once, a second enchant with the same id is not announced again.
    if (seen.at(enchant.id)) continue;
    seen[enchant.id] = true;
    NewDiscoveryManager::Entity().PlayDiscovery(enchant.id, false);
  }
  completeCreateMenu->EndCreateAnim();
  ScaleYTo(favButton, 1, 0.3f);
}

}  // namespace game
