/*
 * Slides the coin bar in and out, fades its cover the opposite way, and passes the change on to
 * the hanging board. It also keeps the background and the coin count current through listeners.
 */
#include "board/top/top_menu.hpp"

#include "board/top/sub_board.hpp"
#include "core/widgets/value_anim_text.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {
namespace {

constexpr float kMoveSpeed = 600;
constexpr float kFadeSpeed = 3;

}  // namespace

void TopMenu::OnFirstFrame() {
  SetBackImgs();
  StageManager::OnChangeStageModeListener.Subscribe(this, &TopMenu::SetBackImgs);
}

void TopMenu::SetBackImgs() {
  for (const Ref<Image>& image : backImgs) image->SetSprite(CurrentGroundInfo().topMenuBack);
}

void TopMenu::OpenTopMenu() {
  // The cover is deactivated only once it is fully clear; CloseTopMenu activates it again before
  // darkening it.
  monoTweenFade_.SetTween(FadeTo(coverOb, 0, kFadeSpeed).BySpeed().OnComplete([cover = coverOb] {
    cover->GetNode().SetActive(false);
  }));
  MoveTo(0);
  subBoard->GoOnField();
}

void TopMenu::CloseTopMenu() {
  coverOb->GetNode().SetActive(true);
  monoTweenFade_.SetTween(FadeTo(coverOb, 1, kFadeSpeed).BySpeed());
  // Up by exactly its own height: a bar 300 tall moves to 300, in half a second at this speed.
  MoveTo(GetNode().Size().y);
  subBoard->GoInGround();
}

void TopMenu::DebugSetOpen(bool open) {
  GetNode().SetAnchoredPosition({0, open ? 0 : GetNode().Size().y});
}

void TopMenu::MoveTo(float y) {
  monoTweenMove_.SetTween(AnchoredMoveYTo(*this, y, kMoveSpeed).BySpeed());
}

void topMenuCoinDisplay::OnFirstFrame() {
  // Shows the starting amount directly; later changes go through SetValue.
  valueText->InitSet(GeneralBagCoin::GetCoinCount());
  GeneralBagCoin::OnChangeCoinSumListener.Subscribe(
      this, [this] { valueText->SetValue(GeneralBagCoin::GetCoinCount(), true); });
}

}  // namespace game
