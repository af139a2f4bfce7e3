/*
 * Builds the ruin's widgets and wires their parts into the components that run them. Each
 * component sits on the outermost node of its widget, because it switches that node on and off and
 * everything inside must follow. The curse marks are the exception: they hang on the player,
 * outside the meter's plate, and the meter only keeps a reference to play them.
 */
#include "core/kit/buttons.hpp"
#include "engine/render/canvas.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/hud/hud_places.hpp"
#include "player/hud/ruin/ground_altar_ui.hpp"
#include "player/hud/ruin/ground_curse_ui.hpp"
#include "player/hud/ruin/ground_ghost_swap_ui.hpp"
#include "player/hud/widget_scenes.hpp"

namespace game {
namespace {

using namespace kit;

constexpr Color kCurseColor = Color::Hex(0xd9a0ff);
constexpr Color kReliefColor = Color::Hex(0x9fe8ff);

Node& BuildCurseMark(Node& parent, std::string name, std::string_view arrow, Color color) {
  // Scale 0 hides the mark until PlayAnim scales it up. The pictures inside have scales of their
  // own, which multiply with it: at the starting 0.7 the curse icon is drawn at 0.7 * 0.55 =
  // 0.385.
  Node& mark = parent.AddChild(std::move(name)).SetScale(0);
  AddWorldSprite(mark, "items/curse", world_order::kText, {-0.18f, 0}).GetNode().SetScale(0.55f);
  AddWorldSprite(mark, arrow, world_order::kText, {0.24f, 0})
      .SetColor(color)
      .GetNode()
      .SetScale(0.45f);
  return mark;
}

curseTextDisplay& BuildCurseMarks(Node& player) {
  Node& node = player.AddChild("curse_marks").SetPosition({-0.8f, 0.9f});
  auto& marks = node.Add<curseTextDisplay>();
  // PlayAnim picks by position, 0 for a rise and 1 for a fall, so the order matters.
  marks.tms = {BuildCurseMark(node, "rise", "icons/arrow_up", kCurseColor),
               BuildCurseMark(node, "fall", "icons/arrow_down", kReliefColor)};
  return marks;
}

}  // namespace

void BuildCurseMeter(Node& uis, Node& player) {
  Node& plate = Plate(uis, "curse", hud_place::Curse(), "ui/plate_dark").GetNode();
  auto& curse = plate.Add<groundCurseUI>();
  curse.curseImgTM = Picture(plate, "icon", TopLeft(14, 8, 76, 76), "items/curse").GetNode();
  curse.lvText =
      Text(plate, "level", TopLeft(88, 8, 84, 76), {}, kOutlined.Size(56).Tint(kCurseColor));
  for (int i = 0; i < groundCurseUI::kPipCount; ++i) {
    // The pips are 23 wide but 22 apart, so neighbours overlap by one: the first covers 172 to 195
    // and the second starts at 194. They get their sprites from SetDisplay.
    curse.meterImages[i] = Picture(plate, "pip", TopLeft(172 + 22 * i, 25, 23, 42));
  }
  curse.meterEmptySprite = Sprite::Load("icons/pip_dark");
  curse.meterFillSprite = Sprite::Load("icons/pip_purple");
  Text(plate, "caption", BottomLeft(20, 10, 190, 48), LocString("Hud", "BlockHp"),
       kOutlined.Size(32).Tint(kPaperEdge).Left());
  curse.effectText =
      Text(plate, "effect", BottomRight(20, 10, 130, 48), {}, kOutlined.Size(36).Right());
  curse.curseTextDisplay = BuildCurseMarks(player);
  curse.curseDropSounds = {AudioClip::Load("effects/curse_gain"),
                           AudioClip::Load("effects/curse_loss")};
}

void BuildAltarCounter(Node& uis) {
  Label& count = Counter(uis, "altars", hud_place::Altars(), "icons/altar");
  // The 0 only fills the variable until UpdateDisplay sets the real number.
  count.SetText(LocString("Hud", "AltarsLeft").With("Count", 0)).SetFontSize(42);
  // The label is just a part of the pill; the component and the canvas group go on the pill so
  // that hiding and fading take the icon along.
  Node& pill = *count.GetNode().Parent();
  auto& altars = pill.Add<groundAltarUI>();
  altars.countLocStrEvent = count;
  altars.canvasGroup = pill.Add<CanvasGroup>();
}

groundGhostSwapUI& BuildGhostSwap(Node& uis) {
  Node& widget = Box(uis, "ghost_swap", hud_place::GhostSwap());
  // The button is silent because Swap plays the press sound itself, and only when there is a swap
  // to make.
  CustomButton& button = Button(
      widget, "button", Fill(),
      {.skin = Skin::Purple, .icon = "icons/ghost", .sound = CustomButton::ButtonSoundType::None});
  Picture(button.GetNode(), "swap", TopLeft(-14, -14, 60, 60), "icons/swap");
  auto& swap = widget.Add<groundGhostSwapUI>();
  swap.button = button;
  swap.ghostImg = IconOf(button);
  return swap;
}

}  // namespace game
