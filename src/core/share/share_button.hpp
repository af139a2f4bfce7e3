#pragma once

#include <string>

#include "core/kit/place.hpp"
#include "core/share/share_manager.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

/// Makes the button of its node share a picture of `ssArea` with a text. The button hides itself
/// for the picture; the lists of `ScreenshotMode` say what else changes.
class shareButton : public Component, public ScreenshotMode {
 public:
  /// Plain text, without tags.
  LocString textLocString;
  Ref<Node> ssArea;

  /// For laying out the scene: flips the window into or out of its picture, and tints the area.
  void SwitchSSMode();

  void OnFirstFrame() override;

 protected:
  /// Fills the labels of the picture and returns the text to share.
  virtual LocString Prepare() { return textLocString; }

 private:
  Ref<Image> areaTint_;
};

namespace kit {

/// The blue button named "share", without its behaviour. Make it about 130 by 130.
Node& ShareFace(Node& parent, const Place& place);

/// A working share button; T may be a variant, whose own fields the caller then fills.
template <class T = shareButton>
T& ShareButton(Node& parent, const Place& place, Node& area, LocString text) {
  T& button = ShareFace(parent, place).template Add<T>();
  button.ssArea = area;
  button.textLocString = std::move(text);
  return button;
}

}  // namespace kit
}  // namespace game
