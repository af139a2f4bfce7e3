#pragma once

#include <string>
#include <string_view>

#include "core/buttons/custom_button_sink.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/kit/surfaces.hpp"

namespace game::kit {

/// Green goes ahead, red destroys, paper and wood are for the rest.
enum class Skin { Green, Red, Paper, Wood, Blue, Gold, Grey, Purple };

/// A button shows a text, an icon, or the icon to the left of the text.
struct ButtonLook {
  Skin skin = Skin::Green;
  Words text;
  std::string_view icon;
  CustomButton::ButtonSoundType sound = CustomButton::ButtonSoundType::Decide;
  /// Adds a price with this icon to the right of the text; see `PriceOf`.
  std::string_view priceIcon;
};

CustomButtonSink& Button(Node& parent, std::string name, const Place& place,
                         const ButtonLook& look);

/// The paper arrow, by default in the bottom left corner.
CustomButtonSink& BackButton(Node& parent, const Place& place = BottomLeft(40, 40, 210, 150));

/// The round red cross, by default on a window's top right corner.
CustomButtonSink& CloseButton(Node& parent, const Place& place = TopRight(-24, -36, 120, 120));

/// A bare picture that sinks when pressed.
CustomButtonSink& IconButton(Node& parent, std::string name, const Place& place,
                             std::string_view sprite);

/// An invisible button.
CustomButtonTransparent& HitArea(Node& parent, std::string name, const Place& place = Fill());

/// A button to hold for `seconds`. A localised text gets the hint under it: make it 150 high.
CustomButtonLongPress& LongPressButton(Node& parent, std::string name, const Place& place,
                                       const ButtonLook& look, float seconds = 1);

/// Fires after `seconds`, then ever faster for as long as it is held.
CustomButtonLongPressRepeat& RepeatButton(Node& parent, std::string name, const Place& place,
                                          const ButtonLook& look, float seconds = 0.6f);

CustomButtonLongPressDisableable& PausableLongPressButton(Node& parent, std::string name,
                                                          const Place& place,
                                                          const ButtonLook& look,
                                                          float seconds = 1);

/// The picture, icon and text of a button without its behaviour, for other button classes and for
/// illustrations.
Node& ButtonFace(Node& parent, std::string name, const Place& place, const ButtonLook& look);

/// The parts of a button made here. They throw when it has no such part.
Label& CaptionOf(const Component& button);
Image& IconOf(const Component& button);
Label& PriceOf(const Component& button);

/// Covers `button` with a padlock that refuses presses. Hide the returned node to unlock it.
Node& Lock(Node& button);

}  // namespace game::kit
