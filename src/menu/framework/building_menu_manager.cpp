/*
 * Switches between the field screen and one building menu. `menu_` is set from the start of an
 * opening to the end of the closing, and a screen cover lies over everything while either
 * animation runs. The back button normally closes the menu, but a sub-screen can put its own
 * action there for a while.
 */
#include "menu/framework/building_menu_manager.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/motion/screen_cover.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"
#include "menu/framework/building_menu_base.hpp"

namespace game {
namespace {

constexpr float kPanelAlpha = 0.6f;

}  // namespace

void BuildingMenuManager::InitSet() {
  RevertBackButtonAction();
  for (const Node* page : contents->Children()) {
    auto& menu = page->Require<BuildingMenuBase>();
    if (menu.IsBuilt()) {
      menu.InitSet(*this);
    } else {
      // An unbuilt page only learns its manager now; `Build` runs its `InitSet` at the first
      // opening.
      menu.manager = *this;
    }
  }
}

void BuildingMenuManager::OpenMenu(BuildingMenuBase& menu) {
  // Must come first: `menu.OpenMenu` below relies on the page's parts and its `InitSet`.
  menu.Build(*this);
  menu_ = menu;
  backPanel->GetNode().SetActive(true);
  contents->SetActive(true);
  Animate(true);
  DelayedCall(*this, ANIMTIME, [] { ScreenCover::SetActive(false); }).Unscaled();
  menu.OpenMenu();
}

void BuildingMenuManager::CloseMenu() {
  // `menu_` stays set during the closing animation, so `closing_` is what stops a second call from
  // saving and animating again.
  if (!menu_ || closing_) return;
  closing_ = true;
  menu_->CloseMenu();
  Animate(false);
  DelayedCall(*this, ANIMTIME, [this] {
    backPanel->GetNode().SetActive(false);
    contents->SetActive(false);
    menu_ = nullptr;
    closing_ = false;
    ScreenCover::SetActive(false);
  }).Unscaled();
}

void BuildingMenuManager::Animate(bool open) {
  // The movements take 0.35 s, while the callers lift the cover only after the full 0.7 s.
  constexpr float kTime = ANIMTIME / 2;
  ScreenCover::SetActive(true);
  OnSwitchMenuListener.Raise(open);
  FadeTo(backPanel, open ? kPanelAlpha : 0, kTime);
  ScaleTo(BackButtonTM(), open ? 1.f : 0.f, kTime);
  for (const Ref<Node>& widget : scaleObList) ScaleTo(widget, open ? 0.f : 1.f, kTime);
}

void BuildingMenuManager::ChangeBackButtonAction(Action method) {
  backButton->RemoveAllClickEvent();
  backButton->OnClickListener.Subscribe(this, std::move(method));
}

void BuildingMenuManager::RevertBackButtonAction() {
  ChangeBackButtonAction([this] { CloseMenu(); });
}

Action BuildingMenuManager::GetBackButtonAction() const { return backButton->GetOnClickAction(); }

void BuildingMenuManager::BackButtonSetActive(bool judge) { BackButtonTM().SetActive(judge); }

Node& BuildingMenuManager::BackButtonTM() const { return backButton->GetNode(); }

void BuildingMenuManager::ClickBackButton(bool playSound) {
  using Sound = CustomButton::ButtonSoundType;
  if (!playSound) backButton->buttonSoundType = Sound::None;
  backButton->OnPointerClick({});
  // Puts back the sound that `BuildBuildingMenus` gave the button, so the silence lasts for this
  // click only.
  if (!playSound) backButton->buttonSoundType = Sound::Decide;
}

}  // namespace game
