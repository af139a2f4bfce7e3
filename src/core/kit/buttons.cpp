/*
 * Assembles buttons from a panel, optional icon, caption and price, and a behaviour component on
 * the same node. ButtonFace lays out the picture alone; Button and the hold variants put their
 * component on top of it, while the close and icon buttons and the hit area build simpler nodes of
 * their own. Parts are child nodes found again by name, so the names given here are also what
 * CaptionOf and its siblings depend on.
 */
#include "core/kit/buttons.hpp"

#include <array>
#include <stdexcept>

#include "core/buttons/button_companions.hpp"
#include "core/buttons/long_press_button_text.hpp"
#include "engine/ui/key_binding.hpp"

namespace game::kit {
namespace {

using Sound = CustomButton::ButtonSoundType;

// The face of a button lies above its lip and its shadow.
constexpr float kFaceTop = 8;
constexpr float kFaceBottom = 28;
constexpr float kFaceSide = 24;
// The face's middle lies above the node's middle, because the lip takes more room than the top
// edge: (28 - 8) / 2 = 10 units up.
constexpr float kFaceLift = (kFaceBottom - kFaceTop) / 2;
// The part of the button's full width that is set aside for a price.
constexpr float kPriceShare = 0.44f;

// The skin's number is the index, so this array must keep the order of `Skin`, and a new skin
// needs an entry here.
std::string_view SpriteOf(Skin skin) {
  constexpr std::array kSprites{"ui/button_green", "ui/button_red",   "ui/button_paper",
                                "ui/button_wood",  "ui/button_blue",  "ui/button_gold",
                                "ui/button_grey",  "ui/button_purple"};
  return kSprites[static_cast<size_t>(skin)];
}

// Adds the behaviour to a finished face and sets its sound, so that the button classes can share
// one way of being set up.
template <class T>
T& AddButton(Node& face, Sound sound) {
  T& button = face.Add<T>();
  button.buttonSoundType = sound;
  return button;
}

// Shared by the hold buttons: `T` is the behaviour and `Hint` the component that looks after the
// caption text.
template <class T, class Hint>
T& HoldButton(Node& parent, std::string name, const Place& place, const ButtonLook& look,
              float seconds) {
  Node& face = ButtonFace(parent, std::move(name), place, look);
  // Paper gets a gold fill and the other skins a white one, at half opacity so that the face shows
  // through.
  const Color fill = look.skin == Skin::Paper ? kGold : kWhite;
  face.Require<Image>().SetMaterial(Material::Fill(fill.WithAlpha(0.5f)));
  T& button = AddButton<T>(face, look.sound);
  button.requiredTime = seconds;
  // Only a localised text gets the hint, which is handed both the label and the text. Any other
  // kind of text stays as ButtonFace wrote it.
  if (const auto* caption = std::get_if<LocString>(&look.text)) {
    auto& hint = face.Add<Hint>();
    hint.buttonText = CaptionOf(button);
    hint.buttonStrLocString = *caption;
  }
  return button;
}

// A missing part is a mistake in the calling code, so this throws with the button's path instead
// of returning null.
Node& PartOf(const Component& button, std::string_view name) {
  Node* part = button.GetNode().Find(name);
  if (!part) throw std::logic_error(button.GetNode().Path() + " has no " + std::string(name));
  return *part;
}

}  // namespace

Node& ButtonFace(Node& parent, std::string name, const Place& place, const ButtonLook& look) {
  Node& face = Panel(parent, std::move(name), place, SpriteOf(look.skin)).GetNode();
  const Vec2 size = face.Size();
  // The icon fills the face less a margin of 16, within limits: a height of 150 gives 150 - 8 - 28
  // - 16 = 98, a height of 200 is capped at 104, and a height of 90 is raised to 48.
  const float iconSide = std::clamp(size.y - kFaceTop - kFaceBottom - 16, 48.f, 104.f);
  const TextStyle style = (look.skin == Skin::Paper ? kBody : kOutlined).Size(52);

  // An icon on its own is centred, and the button then has no caption, so CaptionOf throws for it.
  if (!look.icon.empty() && IsEmpty(look.text) && look.priceIcon.empty()) {
    Picture(face, "icon", Center(0, kFaceLift, iconSide, iconSide), look.icon);
    return face;
  }
  // These insets grow as parts are placed, and the caption gets what remains. With an icon of side
  // 98 the caption starts at 24 + 98 + 8 = 130.
  float left = kFaceSide;
  float right = kFaceSide;
  if (!look.icon.empty()) {
    Picture(face, "icon", Left(left, kFaceLift, iconSide, iconSide), look.icon);
    left += iconSide + 8;
  }
  // On a button 400 wide the price reserves 176 and is drawn 164 wide, which leaves a gap of 12
  // between it and the caption.
  const float priceWidth = look.priceIcon.empty() ? 0 : size.x * kPriceShare;
  // The caption is created even when the text is empty, unless the early return above was taken,
  // so it can be filled in later through CaptionOf.
  Text(face, "caption", Fill(left, kFaceTop, right + priceWidth, kFaceBottom), look.text, style);
  if (!look.priceIcon.empty()) {
    Price(face, "price", Right(right, kFaceLift, priceWidth - 12, 68), look.priceIcon, style);
  }
  return face;
}

CustomButtonSink& Button(Node& parent, std::string name, const Place& place,
                         const ButtonLook& look) {
  return AddButton<CustomButtonSink>(ButtonFace(parent, std::move(name), place, look), look.sound);
}

CustomButtonSink& BackButton(Node& parent, const Place& place) {
  CustomButtonSink& button = Button(
      parent, "back", place, {.skin = Skin::Paper, .icon = "icons/back", .sound = Sound::Cancel});
  // Escape is bound to the button itself, so the key and a press share one action.
  button.GetNode().Add<KeyBinding>(Key::Escape);
  return button;
}

// Built without ButtonFace, because its round sprite has its own margins. It has an icon but no
// caption or price.
CustomButtonSink& CloseButton(Node& parent, const Place& place) {
  Node& face = Panel(parent, "close", place, "ui/round_red").GetNode();
  Picture(face, "icon", Fill(28, 22, 28, 34), "icons/close");
  face.Add<KeyBinding>(Key::Escape);
  return AddButton<CustomButtonSink>(face, Sound::Cancel);
}

CustomButtonSink& IconButton(Node& parent, std::string name, const Place& place,
                             std::string_view sprite) {
  // The sprite keeps its proportions within `place`, so a place of another shape does not stretch
  // it.
  Image& face = Panel(parent, std::move(name), place, sprite).SetKeepAspect();
  return AddButton<CustomButtonSink>(face.GetNode(), Sound::Sub);
}

CustomButtonTransparent& HitArea(Node& parent, std::string name, const Place& place) {
  Node& area = Box(parent, std::move(name), place);
  // The image has no sprite and a clear colour, so nothing is seen. The sound is not set here and
  // stays at the class's default.
  area.Add<Image>(Sprite(), kClear);
  return area.Add<CustomButtonTransparent>();
}

CustomButtonLongPress& LongPressButton(Node& parent, std::string name, const Place& place,
                                       const ButtonLook& look, float seconds) {
  return HoldButton<CustomButtonLongPress, longPressButtonText>(parent, std::move(name), place,
                                                                look, seconds);
}

CustomButtonLongPressRepeat& RepeatButton(Node& parent, std::string name, const Place& place,
                                          const ButtonLook& look, float seconds) {
  auto& button = HoldButton<CustomButtonLongPressRepeat, longPressRepeatButtonText>(
      parent, std::move(name), place, look, seconds);
  // `seconds` sets the first wait; these are the waits between the repeats that follow, shrinking
  // from 0.4 to 0.1 seconds.
  button.requiredTimeRepeat = {0.4f, 0.3f, 0.2f, 0.15f, 0.1f};
  return button;
}

CustomButtonLongPressDisableable& PausableLongPressButton(Node& parent, std::string name,
                                                          const Place& place,
                                                          const ButtonLook& look, float seconds) {
  // Takes the same hint as LongPressButton and differs from it just in the behaviour class.
  return HoldButton<CustomButtonLongPressDisableable, longPressButtonText>(parent, std::move(name),
                                                                           place, look, seconds);
}

Label& CaptionOf(const Component& button) { return PartOf(button, "caption").Require<Label>(); }
Image& IconOf(const Component& button) { return PartOf(button, "icon").Require<Image>(); }
Label& PriceOf(const Component& button) { return PartOf(button, "count").Require<Label>(); }

// The overlay and the padlock are children of one node, so hiding that node takes both away
// together. The component receives both nodes, which lets it work on them separately.
Node& Lock(Node& button) {
  Node& node = Box(button, "lock");
  auto& lock = node.Add<buttonLock>();
  // The overlay ends 8 units above the button's bottom edge, so that much of the button stays
  // undimmed.
  Image& overlay = Panel(node, "overlay", Fill(0, 0, 0, 8), "ui/rounded");
  lock.overlay = overlay.SetColor(kDarkness.WithAlpha(0.6f)).GetNode();
  lock.padlock = Picture(node, "padlock", Center(0, kFaceLift / 2, 96, 96), "icons/lock").GetNode();
  return node;
}

}  // namespace game::kit
