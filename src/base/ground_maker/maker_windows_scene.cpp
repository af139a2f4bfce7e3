/*
 * Builds the two windows that the ground maker menus share. The move window gets a postcard view
 * of the ground, a text and a button; the create window gets a warning, a button and a card that
 * is returned for the caller to fill. Both windows and their buttons are stored in the menu, whose
 * OpenMenu shows one window and hides the other.
 */
#include "base/ground_maker/maker_windows_scene.hpp"

#include "base/shop_parts/shop_scene.hpp"
#include "engine/render/canvas.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kCardTop = kMenuTitleRoom + 10;
constexpr float kWarningHeight = 170;
constexpr float kSoilHeight = 110;

// Layers are added from back to front: sky, horizon, soil, player. Everything is measured from the
// bottom of the view, so that the soil height places the rest.
void AddVista(Node& card, const GroundVista& vista) {
  Node& frame = Plate(card, "vista", TopBand(30, 560, 30), "ui/wood_panel").GetNode();
  Node& view = Plate(frame, "view", Fill(20, 20, 20, 28), vista.sky).GetNode();
  // The horizon pictures keep their own proportions and may be wider than the view, so the mask
  // cuts them off at its edge.
  view.Add<RectMask>();
  for (const std::string_view layer : vista.horizon) {
    const Vec2 size = Sprite::Load(layer).Size() * 0.72f;
    // Starts 4 units below the top of the soil, at 106 of 110. The soil is added later and covers
    // the overlap, so no gap shows between them.
    Plate(view, "horizon", Bottom(0, kSoilHeight - 4, size.x, size.y), layer);
  }
  // The scale is 110 / 128, about 0.86, which fits a tile 128 units high exactly into the band.
  Plate(view, "soil", BottomBand(0, kSoilHeight), vista.block)
      .SetTiled()
      .SetPatternScale(kSoilHeight / 128);
  Node& player =
      Picture(view, "player", Bottom(0, kSoilHeight - 4, 128, 128), "player/side_idle").GetNode();
  Picture(player, "eyes", Fill(), "player/side_eyes_normal");
}

}  // namespace

Node& AddMakerWindows(buildingMenuGroundMakerBase& menu, const GroundVista& vista) {
  // Texts come from the menu's own table, so the same keys give each maker its own wording.
  const auto entry = [&](const char* key) { return LocString(menu.LocTableLabel(), key); };

  Node& move = Box(menu.GetNode(), "move_window");
  menu.moveWindow = move;
  Node& postcard = Card(move, "card", TopBand(kCardTop, 1000, 40));
  AddVista(postcard, vista);
  Text(postcard, "heading", TopBand(606, 90, 40), entry("Move_Title"), kHeading);
  Text(postcard, "detail", Fill(50, 700, 50, 44), entry("Move_Detail"), kBody.Wrapped());
  menu.moveButton =
      LongPressButton(move, "move", MainActionPlace(),
                      {.skin = Skin::Blue, .text = entry("Move"), .icon = "icons/compass"});

  Node& create = Box(menu.GetNode(), "create_window");
  menu.createWindow = create;
  Node& warning =
      Plate(create, "warning", BottomBand(kMenuButtonRoom, kWarningHeight, 40), "ui/plate_dark")
          .GetNode();
  Picture(warning, "icon", Left(24, 0, 100, 100), "icons/warning");
  Text(warning, "text", Fill(144, 8, 20, 8), entry("Warning"), kOutlined.Size(36).Left().Wrapped());
  menu.createButton =
      LongPressButton(create, "create", MainActionPlace(),
                      {.skin = Skin::Red, .text = entry("Create"), .icon = "icons/refresh"}, 2);
  // The bottom inset adds up the button room, the warning's 170 and a gap of 16, so the card ends
  // just above the warning.
  return Card(create, "card", Fill(40, kCardTop, 40, kMenuButtonRoom + kWarningHeight + 16));
}

}  // namespace game
