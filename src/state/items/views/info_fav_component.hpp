#pragma once

#include <memory>

#include "core/motion/mono_tween.hpp"

namespace game {

class CustomButton;
struct IDataFavorite;

/// The favourite mark of the item on show, which a tap on its button turns on and off.
class infoFavComponent : public Component {
 public:
  void SetInfo(std::shared_ptr<IDataFavorite> target);
  void UpdateFavImg();
  void OnClickButton();

  void OnFirstFrame() override;

  Ref<Image> favImg;
  /// May be empty, for a mark that only shows.
  Ref<CustomButton> favButton;

 private:
  std::shared_ptr<IDataFavorite> targetInfo_;
  MonoTweenComplete favImageMonoTween_;
};

}  // namespace game
