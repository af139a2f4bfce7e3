/*
 * Connects a button's click to the share manager, passing the component itself as the list of what
 * to change for the picture.
 */
#include "core/share/share_button.hpp"

#include "core/kit/buttons.hpp"

namespace game {

void shareButton::OnFirstFrame() {
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(this, [this] {
    ShareManager::Entity().DoShare(GetNode(), Prepare().Resolve(), *this, *ssArea);
  });
}

void shareButton::SwitchSSMode() {
  constexpr Color kTint = Color::Hex(0xff0000).WithAlpha(0.3f);
  // The button is hidden during picture mode, so its own state tells which way to flip.
  const bool judge = GetNode().IsActive();
  ShareManager::SetObjsSSMode(judge, GetNode(), *this);
  if (!areaTint_) areaTint_ = kit::Plate(*ssArea, "area_tint", kit::Fill(), "ui/white", kTint);
  areaTint_->SetEnabled(judge);
}

Node& kit::ShareFace(Node& parent, const Place& place) {
  return Button(parent, "share", place, {.skin = Skin::Blue, .icon = "icons/share"}).GetNode();
}

}  // namespace game
