/*
 * Builds the pictures and surfaces that screens are made of. Nearly all of them come down to
 * Picture, Plate or Panel, which put an Image on a new Box and differ mainly in whether they let
 * touches through. Composite builders return the part that changes later, such as the number, the
 * value or the fill, and not the node that carries `name`.
 */
#include "core/kit/surfaces.hpp"

namespace game::kit {
namespace {

// Reaches past the safe area on any screen.
constexpr float kOverscan = -400;
constexpr float kTitlePlateHeight = 120;

Label& IconAndNumber(Node& box, std::string_view icon, const TextStyle& style, float inset) {
  // Reads the box's real height, so the box must already be placed in a parent whose size is
  // known. For a Counter 80 high with inset 9, the icon is 62 wide and starts at 13.5, and the
  // number starts at 85.5.
  const float side = box.Size().y - 2 * inset;
  Picture(box, "icon", Left(inset * 1.5f, 0, side, side), icon);
  return Text(box, "count", Fill(side + inset * 1.5f + 10, 0, inset * 3, 0), "0", style);
}

}  // namespace

Image& Picture(Node& parent, std::string name, const Place& place, const Sprite& sprite) {
  Image& image = Box(parent, std::move(name), place).Add<Image>(sprite);
  image.raycastTarget = false;
  return image.SetKeepAspect();
}

Image& Picture(Node& parent, std::string name, const Place& place, std::string_view sprite) {
  return Picture(parent, std::move(name), place, Sprite::Load(sprite));
}

Image& Plate(Node& parent, std::string name, const Place& place, std::string_view sprite,
             Color tint) {
  Image& image = Box(parent, std::move(name), place).Add<Image>(Sprite::Load(sprite), tint);
  image.raycastTarget = false;
  return image;
}

Image& Panel(Node& parent, std::string name, const Place& place, std::string_view sprite) {
  // Leaves the raycast target on, unlike Plate, so touches stop here.
  return Box(parent, std::move(name), place).Add<Image>(Sprite::Load(sprite));
}

Node& Card(Node& parent, std::string name, const Place& place) {
  return Panel(parent, std::move(name), place, "ui/card").GetNode();
}

Node& Well(Node& parent, std::string name, const Place& place) {
  return Plate(parent, std::move(name), place, "ui/inset_paper").GetNode();
}

Image& Slot(Node& parent, std::string name, const Place& place) {
  return Panel(parent, std::move(name), place, "ui/slot");
}

Node& SelectionFrame(Node& slot) {
  // Reaches 8 units past the slot on all sides and starts hidden; the caller shows it through the
  // returned node.
  return Plate(slot, "selected", Fill(-8), "ui/slot_selected").GetNode().SetActive(false);
}

Image& Backdrop(Node& parent) {
  // Overscans only at the top and bottom; the sides end with the parent.
  return Panel(parent, "backdrop", Fill(0, kOverscan, 0, kOverscan), "ui/wood_backdrop").SetTiled();
}

Image& Veil(Node& parent, float alpha) {
  return Box(parent, "veil", Fill(kOverscan)).Add<Image>(Sprite(), kDarkness.WithAlpha(alpha));
}

Label& TitlePlate(Node& parent, Words title, const Place& place) {
  Node& plate = Plate(parent, "title_plate", place, "ui/title_plate").GetNode();
  return Text(plate, "title", Fill(30, 8, 30, 18), std::move(title), kTitle);
}

Label& Badge(Node& parent, std::string name, Words words) {
  // Negative gaps push the badge outwards: 16 of its 64 units stick out past the corner on both
  // axes.
  Node& badge = Plate(parent, std::move(name), TopRight(-16, -16, 64, 64), "ui/badge").GetNode();
  return Text(badge, "text", Fill(6), std::move(words), kOutlined.Size(38));
}

Label& Price(Node& parent, std::string name, const Place& place, std::string_view icon,
             const TextStyle& style) {
  return IconAndNumber(Box(parent, std::move(name), place), icon, style.Left(), 0);
}

Label& Counter(Node& parent, std::string name, const Place& place, std::string_view icon) {
  Node& pill = Plate(parent, std::move(name), place, "ui/pill").GetNode();
  return IconAndNumber(pill, icon, kOutlined.Size(50).Right(), 9);
}

Label& Figure(Node& parent, std::string name, const Place& place, Words caption) {
  constexpr float kCaptionHeight = 48;
  Node& box = Box(parent, std::move(name), place);
  Text(box, "caption", TopBand(0, kCaptionHeight), std::move(caption), kCaption.Left());
  return Text(box, "value", Fill(0, kCaptionHeight, 0, 0), {}, kHeading.Size(68).Left());
}

Label& ValueRow(Node& parent, std::string name, const Place& place, Words caption) {
  constexpr float kSplit = 0.6f;
  Node& row = Box(parent, std::move(name), place);
  // The split is made by anchors alone, so it stays at 60 to 40 whatever the row's width.
  Text(row, "caption", {{0, 0}, {kSplit, 1}}, std::move(caption), kBody.Tint(kWood).Left());
  return Text(row, "value", {{kSplit, 0}, {1, 1}}, {}, kBody.Right());
}

Image& Bar(Node& parent, std::string name, const Place& place, Color color) {
  Node& trough = Plate(parent, std::move(name), place, "ui/meter_back").GetNode();
  // The fill sits 6 units inside the trough. It is a child named "fill"; `name` belongs to the
  // trough.
  return Plate(trough, "fill", Fill(6), "ui/meter_fill", color);
}

WindowParts Window(Node& parent, std::string name, const Place& place, Words title) {
  Node& root = Box(parent, std::move(name));
  // The veil must come before the body: it then lies behind it, and the child order that
  // WindowParts promises holds.
  Image& veil = Veil(root);
  Node& body = Panel(root, "body", place, "ui/window").GetNode();
  if (IsEmpty(title)) return {root, veil, body, nullptr};
  // Leaves at least 60 units free on both sides of the plate: a body 700 wide gives 580, one of
  // 1000 gives the limit of 720. The body must have its size by now.
  const float width = std::min(body.Size().x - 120, 720.f);
  // The negative gap lifts the plate 48 units above the body's top edge and leaves 72 of its 120
  // below it.
  const Place plate = Top(0, -kTitlePlateHeight * 0.4f, width, kTitlePlateHeight);
  return {root, veil, body, &TitlePlate(body, std::move(title), plate)};
}

}  // namespace game::kit
