/*
 * Takes a pause menu through opening and closing: it holds the pause, covers the screen against
 * input and animates the window between 0, closed, and 1, open. `targetMenu_` is cleared only in
 * `FinishClosing`, so a menu still shrinking counts as open. Opening and closing share one tween,
 * and starting either kills the other.
 */
#include "core/pause/sub_board_menu_manager.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/pause/sub_board_menu_base.hpp"
#include "core/pause/sub_board_menu_contents_base.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/time/clock.hpp"

namespace game {

void SubBoardMenuManager::OpenMenu(SubBoardMenuBase& menu, float animTime) {
  pause_.Take();
  ScreenCover::SetActive(true);
  targetMenu_ = menu;
  menu.OpenMenu();
  OnOpenChanged.Raise(true);
  titleTextLocStrEvent->SetText(menu.titleLocString());
  contents->SetActive(true);
  if (animTime <= 0) SetOpenness(1);
  Animate(1, animTime, [] { ScreenCover::SetActive(false); });
}

void SubBoardMenuManager::CloseMenu(float animTime) {
  if (!targetMenu_) return;
  ScreenCover::SetActive(true);
  Animate(0, animTime, [this] {
    FinishClosing();
    ScreenCover::SetActive(false);
  });
}

void SubBoardMenuManager::ForceCloseAllMenu() {
  // Completing the tween runs its callback first. A close under way thus finishes here and clears
  // `targetMenu_`, so the next line returns; an opening under way lifts the screen cover.
  animation_.Complete();
  if (!targetMenu_) return;
  if (targetMenu_->HasOpenPage()) targetMenu_->CloseSubContents();
  SetOpenness(0);
  FinishClosing();
}

void SubBoardMenuManager::JumpToPage(SubBoardMenuContentsBase& page) {
  SubBoardMenuBase& menu = *page.GetNode().GetAbove<SubBoardMenuBase>();
  ForceCloseAllMenu();
  OpenMenu(menu, 0);
  menu.OpenSubContents(page);
  // Must come after `OpenSubContents`, which has just set the back button to close the page alone.
  ChangeBackButtonAction([this] { ForceCloseAllMenu(); });
}

void SubBoardMenuManager::ChangeBackButtonAction(Action action) {
  backButton->RemoveAllClickEvent();
  backButton->OnClickListener.Subscribe(this, std::move(action));
}

void SubBoardMenuManager::RevertBackButtonAction() {
  ChangeBackButtonAction([this] { CloseMenu(ANIMTIME_CLOSE); });
}

void SubBoardMenuManager::SetOpenness(float amount) {
  panel->SetAlpha(PANELFADE * amount);
  window->SetScale(amount);
  // The holder is scaled because the button springs back to full size after a press.
  backButton->GetNode().Parent()->SetScale({1, amount});
}

void SubBoardMenuManager::Animate(float amount, float seconds, Action done) {
  animation_.Kill();
  animation_ =
      ValueTo(*this, window->Scale().x, amount, seconds, [this](float now) { SetOpenness(now); })
          .Unscaled()
          .OnComplete(std::move(done));
}

void SubBoardMenuManager::FinishClosing() {
  contents->SetActive(false);
  targetMenu_->CloseMenu();
  targetMenu_ = nullptr;
  pause_.Release();
  // Raised last, so listeners already find `IsOpen` false and this pause hold released.
  OnOpenChanged.Raise(false);
}

void subBoardButton::OnFirstFrame() {
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(this, [this] {
    SubBoardMenuManager::Entity().OpenMenu(*targetMenu, SubBoardMenuManager::ANIMTIME_OPEN);
  });
}

}  // namespace game
