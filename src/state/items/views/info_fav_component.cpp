/*
 * Ties a picture and a button to one item that can be a favourite. SetInfo swaps the item and
 * redraws, and a click flips the flag on the item itself, so the view keeps no copy of it.
 */
#include "state/items/views/info_fav_component.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "state/items/data_favorite.hpp"

namespace game {

void infoFavComponent::SetInfo(std::shared_ptr<IDataFavorite> target) {
  targetInfo_ = std::move(target);
  UpdateFavImg();
}

void infoFavComponent::UpdateFavImg() {
  const CommonData& looks = CommonData::Entity();
  favImg->SetSprite(targetInfo_ && targetInfo_->Favorite() ? looks.favSprite : looks.nonFavSprite);
}

// Without an item a click does nothing. The picture is read back from the item, so SetFavorite has
// to come before UpdateFavImg.
void infoFavComponent::OnClickButton() {
  if (!targetInfo_) return;
  const bool favorite = !targetInfo_->Favorite();
  targetInfo_->SetFavorite(favorite);
  UpdateFavImg();
  const SoundList& sounds = SoundList::Entity();
  SoundManager::PlayOneShot(favorite ? sounds.setFavorite : sounds.setNotFavorite);
  favImageMonoTween_.SetTween(ScaleTo(favImg, 1.15f, 0.1f).Linear().Yoyo().Unscaled());
}

void infoFavComponent::OnFirstFrame() {
  if (favButton) favButton->OnClickListener.Subscribe(this, &infoFavComponent::OnClickButton);
}

}  // namespace game
