/*
 * Answers each pick-up with a sound and a tint that holds for half a second and then fades out
 * over another half.
 */
#include "player/hud/bag/get_item_display.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"

namespace game {

void getItemDisplay::OnCreate() {
  SceneEntity::OnCreate();
  img_ = GetNode().Require<Image>();
}

void getItemDisplay::GetDisplay(GetItemType type) {
  const auto index = static_cast<size_t>(type);
  // Otherwise the fade of the previous pick-up could go on lowering the alpha that is set below.
  tween_.Kill();
  if (itemsSound[index]) SoundManager::PlayOneShotRand(itemsSound[index]);
  img_->SetColor(itemsColor[index].WithAlpha(alphaValue));
  tween_ = FadeTo(img_, 0, 0.5f).Delayed(0.5f);
}

void getItemDisplay::GetDisplay(GetItemType type, Color color) {
  itemsColor[static_cast<size_t>(type)] = color;
  GetDisplay(type);
}

void getItemDisplay::SetColorDebug(Color color) { img_->SetColor(color.WithAlpha(alphaValue)); }

}  // namespace game
