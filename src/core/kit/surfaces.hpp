#pragma once

#include <string>
#include <string_view>

#include "core/kit/text.hpp"
#include "engine/render/image.hpp"

namespace game::kit {

/// A picture that keeps its shape inside its box and lets touches through.
Image& Picture(Node& parent, std::string name, const Place& place, const Sprite& sprite = {});
Image& Picture(Node& parent, std::string name, const Place& place, std::string_view sprite);

/// A stretched or nine-sliced surface that lets touches through: frames, fills, markers.
Image& Plate(Node& parent, std::string name, const Place& place, std::string_view sprite,
             Color tint = kWhite);

/// The same, but it catches touches.
Image& Panel(Node& parent, std::string name, const Place& place, std::string_view sprite);

/// A sheet of paper, for dark text. Returns its node, to build on.
Node& Card(Node& parent, std::string name, const Place& place);

/// A sunken well on a card.
Node& Well(Node& parent, std::string name, const Place& place);

/// The square behind one item.
Image& Slot(Node& parent, std::string name, const Place& place);

/// The hidden frame that marks `slot` as chosen. Add it last.
Node& SelectionFrame(Node& slot);

/// The planks behind a full-screen menu; they catch every touch.
Image& Backdrop(Node& parent);

/// A dark veil over the whole screen that catches every touch.
Image& Veil(Node& parent, float alpha = 0.6f);

/// A heading on the red plate.
Label& TitlePlate(Node& parent, Words title, const Place& place);

/// A red mark that asks for attention, on the top right corner of `parent`.
Label& Badge(Node& parent, std::string name, Words words = "!");

/// An icon with a number to its right, which is returned: a price, a stock, a reward.
Label& Price(Node& parent, std::string name, const Place& place,
             std::string_view icon = "items/coin", const TextStyle& style = kOutlined);

/// The same on a dark pill, for the top bar and the HUD.
Label& Counter(Node& parent, std::string name, const Place& place, std::string_view icon);

/// A small caption over a value, which is returned; for cards.
Label& Figure(Node& parent, std::string name, const Place& place, Words caption);

/// A name on the left and a value, which is returned, on the right; for cards.
Label& ValueRow(Node& parent, std::string name, const Place& place, Words caption);

/// A bar in its trough. Returns the fill: use `SetFillAmount`.
Image& Bar(Node& parent, std::string name, const Place& place, Color color = kGreen);

struct WindowParts {
  /// Covers the screen; child 0 is the veil and child 1 the body.
  Node& root;
  Image& veil;
  Node& body;
  /// Null for a window without a title.
  Label* title;
};

/// A modal window, built open. The title plate straddles the top edge: leave 90 units below it.
WindowParts Window(Node& parent, std::string name, const Place& place, Words title = {});

}  // namespace game::kit
