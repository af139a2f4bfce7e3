/*
 * Shows the shared interface parts on two pages, one of buttons, counters and slots and one of a
 * window full of controls. Both builders begin with Page, which sets up the sound and the canvas
 * that the parts go on. Values are set right after a part is built, so that sliders, bars and
 * meters appear partly filled. No game is started; the scenarios hand a builder to Start and shoot
 * the result.
 */
#include "core/data/ore/ore_data.hpp"
#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "core/scene/stage_layers.hpp"
#include "core/sound/sound_scene.hpp"
#include "gallery.hpp"

namespace game {
namespace {

using namespace kit;

// Borrows ore names as labels, so the parts are seen with real text in the language of the run.
LocString Sample(int oreId) { return OreDataList::Get(oreId)->GetLocString_Name(); }

Node& Page(Node& root) {
  BuildSound(root);
  Node& page = AddCanvas(root, "kit", Layer::Hud);
  Backdrop(page);
  return page;
}

void BuildButtons(Node& root) {
  Node& page = Page(root);
  TitlePlate(page, Sample(1), Top(0, 40, 640, 120));
  Counter(page, "coins", TopLeft(40, 200, 400, 84), "items/coin").SetText("12480");
  Counter(page, "keys", TopLeft(470, 200, 240, 84), "items/key").SetText("7");
  Price(page, "price", TopRight(40, 206, 280, 72)).SetText("320");

  Node& skins = Box(page, "skins", TopBand(330, 620, 40));
  for (int i = 0; i < 8; ++i) {
    // Each button has its own row box, and the two boxes of a pair cover the same band: buttons 4
    // and 5 both get row 2, then columns 0 and 1.
    Node& row = Box(skins, "row", Row(i / 2, 4, 16));
    Button(row, "button", Column(i % 2, 2, 24), {.skin = Skin{i}, .text = Sample(i + 1)});
  }
  Button(page, "greyed", TopLeft(40, 980, 320, 140), {.text = Sample(9)}).SetInteractable(false);
  Lock(Button(page, "locked", Top(0, 980, 320, 140), {.text = Sample(10)}).GetNode());
  Button(page, "icon", TopRight(40, 980, 320, 140),
         {.skin = Skin::Paper, .text = Sample(2), .icon = "icons/book"});
  LongPressButton(page, "hold", TopLeft(40, 1150, 490, 150),
                  {.skin = Skin::Red, .text = Sample(11)});
  RepeatButton(page, "repeat", TopRight(40, 1150, 490, 150), {.text = Sample(12)});

  Node& slots = Box(page, "slots", TopBand(1360, 220, 40));
  for (int i = 0; i < 4; ++i) {
    Node& slot = Slot(slots, "slot", Column(i, 4, 40)).GetNode();
    Picture(slot, "ore", Fill(40), fmt::format("ores/icon_0{}", i + 1));
    // Each slot is given a frame, but only the second one's stays active.
    SelectionFrame(slot).SetActive(i == 1);
    if (i == 3) Badge(slot, "badge");
  }
  BackButton(page);
  PriceOf(Button(page, "main", BottomRight(40, 40, 640, 150),
                 {.text = Sample(3), .priceIcon = "items/coin"}))
      .SetText("1250");
}

void BuildControls(Node& root) {
  Node& body = Window(Page(root), "window", Sized(980, 1640), Sample(5)).body;
  CloseButton(body);
  Tabs(body, "tabs", TopBand(110, 120, 50), {Sample(1), Sample(2), Sample(3)}).InitSet(0);
  Node& figures = Well(body, "figures", TopBand(250, 180, 50));
  Figure(figures, "left", Fill(30, 20, 460, 16), Sample(4)).SetText("86~131");
  Segments(figures, "meter", Right(30, 0, 380, 64)).SetMeter(4, 10, 2);
  CheckBox(body, "check", TopBand(450, 110, 60), Sample(6)).SetOnSilently(true);
  Switch(body, "switch", TopBand(560, 110, 60), Sample(7));
  ValueSlider(body, "slider", TopBand(680, 110, 60), 0, 1).SetValueSilently(0.4f);
  RangeSlider(body, "range", TopBand(790, 110, 104), 0, 10).values = {2, 7};
  Bar(body, "bar", TopBand(920, 44, 60), kGold).SetFillAmount(0.7f);
  TextField(body, "field", TopBand(1000, 110, 60), Sample(8));
  // The window is 1640 high and the list starts at 1140 with 50 left below, so at most 450
  // remains. Eight cards of 110 need 880, which makes the column scroll.
  Node& list = *ScrollColumn(body, "list", Fill(40, 1140, 40, 50)).content;
  for (int id = 1; id <= 8; ++id) {
    ValueRow(Card(list, "row", Sized(800, 110)), "value", Fill(30, 0, 30, 8), Sample(id))
        .SetText(fmt::format("×{}", id * 7));
  }
}

const GalleryScenario kButtons("kit_buttons", [](Gallery& gallery) {
  gallery.Start(BuildButtons);
  // The button is not released before the shot, so the picture shows it 0.6 seconds into the hold.
  gallery.Press("hold");
  gallery.Wait(0.6f);
  gallery.Shot("held");
});

const GalleryScenario kControls("kit_controls", [](Gallery& gallery) {
  gallery.Start(BuildControls);
  gallery.Shot("window");
});

}  // namespace
}  // namespace game
