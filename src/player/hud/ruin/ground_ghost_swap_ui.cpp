/*
 * Offers the choice of ghost while the bag holds at least two. Four events of the bag run
 * SetStats, which decides visibility and redraws the front ghost. Swap therefore only reorders the
 * bag and leaves the new picture to OnSwapListener.
 */
#include "player/hud/ruin/ground_ghost_swap_ui.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/common/common_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/ghost_info.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

bool HasChoice() { return GeneralBagGhost::GetSum() >= 2; }

}  // namespace

void groundGhostSwapUI::InitSet() {
  button->OnClickListener.Subscribe(this, &groundGhostSwapUI::Swap);
  SetStats();
  for (StaticEvent<>* change :
       {&GeneralBagGhost::OnAddListener, &GeneralBagGhost::OnRemoveAllListener,
        &GeneralBagGhost::OnSwapListener, &GeneralBagGhost::OnUseListener}) {
    change->Subscribe(this, &groundGhostSwapUI::SetStats);
  }
}

void groundGhostSwapUI::SetStats() {
  GetNode().SetActive(HasChoice());
  if (!HasChoice()) return;
  // The node was activated just above, so this asks for more than its own flag: the tutorial waits
  // until the widget is really on show.
  if (GetNode().IsShown()) TutorialManager::PlayTutorial(TutorialName::SwapGhost, 1);
  ghostImg->SetSprite(
      CommonData::Entity().GetGhostData(GeneralBagGhost::Get(0)->rank).stageSpriteFine1);
}

void groundGhostSwapUI::Swap() {
  if (!HasChoice()) return;
  SoundManager::PlayButton();
  GeneralBagGhost::SwapPos();
  ghostImgTween_.SetTween(ScaleTo(ghostImg, 0.8f, 0.1f).Linear().Yoyo());
}

}  // namespace game
