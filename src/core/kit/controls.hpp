#pragma once

#include <string>
#include <vector>

#include "core/kit/surfaces.hpp"
#include "core/widgets/double_slider.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "core/widgets/progress_meter.hpp"
#include "core/widgets/radio_button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/ui/toggle.hpp"

namespace game::kit {

/// An empty scroll view with a thumb. Fill its `content` and give that a layout.
myScrollRect& Scroller(Node& parent, std::string name, const Place& place,
                       Axis axis = Axis::Vertical);

/// A scroller whose content stacks its children by itself and makes them as wide as it is.
myScrollRect& ScrollColumn(Node& parent, std::string name, const Place& place, float gap = 16);

/// A row of equal tabs named "tab_0", "tab_1", ... Its screen calls `InitSet`.
RadioButtonGroup& Tabs(Node& parent, std::string name, const Place& place,
                       const std::vector<Words>& captions);

/// A tick box with a text to its right; the whole place can be pressed.
Toggle& CheckBox(Node& parent, std::string name, const Place& place, Words words = {},
                 const TextStyle& style = kBody);

/// A text with a switch at the right end; the whole place can be pressed.
Toggle& Switch(Node& parent, std::string name, const Place& place, Words words = {},
               const TextStyle& style = kBody);

Slider& ValueSlider(Node& parent, std::string name, const Place& place, float min, float max);

/// Both handles start at the ends.
DoubleSlider& RangeSlider(Node& parent, std::string name, const Place& place, int min, int max);

TextInput& TextField(Node& parent, std::string name, const Place& place, Words placeholder = {});

progressMeter& Segments(Node& parent, std::string name, const Place& place);

}  // namespace game::kit
