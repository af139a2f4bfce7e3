/*
 * Builds the nodes of the bag counter, its pick-up log and the pick-up flash, and wires them to
 * the components that drive them. BuildBag makes the plate with its texts and gauge, then hangs
 * the log beside it under the same widget. The log gets BuildLogTab as a template, so tabs are
 * built for its pool and not here. BuildPickUpFlash stands apart and fills the colour and sound
 * tables of getItemDisplay.
 */
#include "core/kit/surfaces.hpp"
#include "engine/render/canvas.hpp"
#include "player/hud/bag/get_item_display.hpp"
#include "player/hud/bag/ground_bag_log.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/hud_places.hpp"
#include "player/hud/widget_scenes.hpp"

namespace game {
namespace {

using namespace kit;

struct Flash {
  uint32_t color;
  std::string_view sound;
};

// By `GetItemType`. The curse meter sounds a curse and its lifting itself.
constexpr std::array<Flash, getItemDisplay::kTypeCount> kFlashes{{
    {0x8fd8ff, "effects/get_ore"},
    {0xffa64d, "effects/get_chest"},
    {0xffd84d, "effects/get_coin"},
    {0x5fe6a0, "effects/get_energy"},
    {0xfff0b0, "effects/get_key"},
    {0xe5483a, "effects/get_empty_battery"},
    {0xffffff, "effects/get_seal_ball"},
    {0xffb8f0, "effects/get_end_orb"},
    {0x5cd8c8, "effects/get_ruin_coin"},
    {0x8a3fd0, ""},
    {0xfffbe0, ""},
    {0xbcd3ee, "effects/get_ghost"},
    {0x8fdc6a, "effects/get_case"},
    {0xffffff, "effects/get_amulet"},
}};

// The log's pool uses this as its template. `log` must already carry the groundBagLog, because the
// slot keeps a reference to it for reporting its closing.
groundBagLogSlot& BuildLogTab(Node& log) {
  const Place place = hud_place::PickUpLog();
  const Vec2 size = place.offsetMax - place.offsetMin;
  Node& tab = log.AddChild("tab").SetSize(size).SetPivot({0, 0.5f});
  // Its left end stays off the screen, also while the slide overshoots.
  Plate(tab, "plate", Fill(-100, 0, 0, 0), "ui/pill");
  auto& slot = tab.Add<groundBagLogSlot>();
  slot.groundBagLog = log.Require<groundBagLog>();
  slot.image = Picture(tab, "icon", Left(24, 0, 76, 76));
  slot.countText = Text(tab, "count", Fill(108, 0, 20, 0), {}, kOutlined.Left());
  return slot;
}

// The log is a child of a box at the first tab's place, so the tab with index 0 sits at y 0 and
// later ones count down from there.
groundBagLog& BuildLog(Node& parent) {
  Node& firstTab = Box(parent, "log_place", hud_place::PickUpLog());
  auto& log = Box(firstTab, "log", Left(0, 0, 0, 0)).Add<groundBagLog>();
  log.tabTemplate = BuildLogTab;
  return log;
}

/// An overfull bar sticks out of its trough, as far as the top of the plate.
Node& BuildBar(Node& plate) {
  Node& clip = Box(plate, "gauge", Right(16, 0, 40, 120));
  clip.Add<RectMask>();
  // The fill must stay the first child of the bar: groundBagUI::InitSet fetches it with Child(0).
  Node& bar = Plate(clip, "bar", Center(0, -2, 32, 92), "ui/rounded_small", kDarkness).GetNode();
  // The pivot at the bottom edge makes a change of the y scale move only the top. With 12 items in
  // a bag of 10 the scale is 1.2, and the fill rises out of the trough.
  Plate(bar, "fill", Fill(4).Pivot({0.5f, 0}), "ui/rounded_small", kGold).SetPatternScale(0.6f);
  return bar;
}

}  // namespace

groundBagUI& BuildBag(Node& uis) {
  Node& widget = Box(uis, "bag");
  Node& plate = Plate(widget, "plate", hud_place::Bag(), "ui/plate_dark").GetNode();
  Picture(plate, "icon", Left(14, 0, 92, 92), "items/bag");
  auto& bag = widget.Add<groundBagUI>();
  bag.countText = Text(plate, "count", Left(104, 2, 96, 90), "0", kOutlined.Size(64).Right());
  Text(plate, "slash", Left(200, -6, 26, 70), "/", kOutlined.Size(40));
  bag.maxText = Text(plate, "max", Left(226, -6, 66, 70), {}, kOutlined.Size(42).Left());
  bag.barOb = BuildBar(plate);
  bag.itemFullSound = AudioClip::Load("effects/bag_full");
  bag.groundBagLog = BuildLog(widget);
  return bag;
}

void BuildPickUpFlash(Node& canvas) {
  // Starts out clear, so nothing shows before the first pick-up sets a colour.
  Node& node = Plate(canvas, "pick_up_flash", Fill(-60), "ui/vignette", kClear).GetNode();
  auto& display = node.MakeFirstSibling().Add<getItemDisplay>();
  // Entry i feeds slot i of both tables, which GetDisplay indexes by the enum's number: entry 2
  // serves Coin. A new kind needs its entry at the matching position.
  for (size_t i = 0; i < kFlashes.size(); ++i) {
    display.itemsColor[i] = Color::Hex(kFlashes[i].color);
    display.itemsSound[i] = AudioClip::Load(kFlashes[i].sound);
  }
}

}  // namespace game
