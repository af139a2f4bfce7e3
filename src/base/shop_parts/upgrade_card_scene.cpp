/*
 * Builds the card of one upgrade: icon, name, detail and value on a face of fixed height, with a
 * buy button at the right. The caller gets references to the parts that change and fills them in,
 * as the value and the price start without content.
 */
#include "base/shop_parts/upgrade_card_scene.hpp"

#include "base/shop_parts/shop_scene.hpp"
#include "engine/ui/layout.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kTextLeft = 250;
constexpr float kFaceHeight = 340;
constexpr Vec2 kButtonSize{310, 150};

BuyButton& AddBuyButton(Node& card) {
  const Place place = BottomRight(26, 24, kButtonSize.x, kButtonSize.y);
  auto& button = LongPressButton(card, "buy", place, {.sound = kSilent}, 0.6f);
  auto& buy = button.GetNode().Add<BuyButton>();
  buy.button = button;
  Node& lines = Box(button.GetNode(), "lines", Fill(16, 8, 16, 28));
  lines.Add<LinearLayout>(Axis::Vertical, -6.f).stretchAcross = true;
  buy.priceText = CaptionOf(button);
  // The button's own caption moves into the layout before the hint is made, so the price is the
  // first line and the hint the second.
  buy.priceText->GetNode().SetParent(lines, Node::Keep::Local).SetHeight(70);
  buy.holdHint =
      Text(lines, "hint", Sized(0, 42), LocString("Building_Upgrade", "Hold"), kOutlined.Size(32))
          .GetNode();
  return buy;
}

}  // namespace

UpgradeCard AddUpgradeCard(Node& parent, std::string name, const Place& place,
                           std::string_view icon, const std::string& table,
                           const std::string& key) {
  Node& card = Card(parent, std::move(name), place);
  // The face keeps its height on a taller screen.
  Node& face =
      Box(card, "face", {{0, 0.5f}, {1, 0.5f}, {0, -kFaceHeight / 2}, {0, kFaceHeight / 2}});
  Image& picture = Picture(Well(face, "well", Left(28, 4, 200, 200)), "icon", Fill(24), icon);
  Text(face, "name", TopLeft(kTextLeft, 18, 720, 66), LocString(table, key),
       kHeading.Size(52).Left());
  Text(face, "detail", TopLeft(kTextLeft, 84, 720, 48), LocString(table, key + "_Detail"),
       kCaption.Left());
  // The value keeps clear of the button: a long one, such as a level with its limit, shrinks.
  constexpr float kValueWidth = 370;
  // Text and button need 250 + 370 + 310 + 26 = 956 of width; on a narrower card they would
  // overlap.
  Label& value = Text(face, "value", BottomLeft(kTextLeft, 50, kValueWidth, 110), {},
                      kHeading.Size(68).Left());
  // Text that does not fit at size 68 shrinks, down to 40 at the least.
  value.SetIcons(IconSheet::Named("next")).SetAutoSize(40, 68);
  return {card, picture, value, AddBuyButton(face)};
}

}  // namespace game
