/*
 * Builds the map page and the button that leads to it. BuildPicture adds the map components, and
 * the later steps look them up again to hand over the legend icons and the slider. Sizes inside
 * the picture are in cells, those around it in units of the screen, and a mark's face converts
 * between the two. The labels for depth stay empty until the page's components fill them.
 */
#include "player/map/map_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "engine/render/canvas.hpp"
#include "player/hud/hud_places.hpp"
#include "player/map/ground_map_ui.hpp"
#include "player/map/map_controls.hpp"
#include "player/map/map_create.hpp"
#include "player/map/sub_contents_map.hpp"
#include "state/save/save_data_setting.hpp"

namespace game {
namespace {

using namespace kit;

constexpr MapColors kColors{.shadowColor = Color::Hex(0x2b1d1c),
                            .blockColor = Color::Hex(0x9a6238),
                            .emptyColor = Color::Hex(0xf3dfb4),
                            .warpColor = Color::Hex(0x3fb8f0),
                            .playerColor = Color::Hex(0xf04a3a)};

LocString Say(const char* entry) { return LocString("TopMenu_Item", entry); }

/// Adds a mark and returns the node in which to draw it, in units of the screen.
Node& AddMarkFace(Node& parent, std::string name) {
  // A mark ends up 30 times its size on the screen, and the face takes that back: 30 * 1/30 = 1,
  // so a pin of 76 is drawn 76 units wide at any zoom.
  return parent.AddChild(std::move(name)).AddChild("face").SetScale(1 / mapCreate::kMarkScale);
}

Node& BuildMark(Node& parent) {
  Node& face = AddMarkFace(parent, "mark");
  Picture(face, "pin", Center(0, 34, 76, 76), "icons/pin");
  Text(face, "depth", Center(0, 92, 140, 48), {}, kOutlined.Size(36));
  // Returns the mark and not its face, because mapCreate sets the scale of what it gets and would
  // overwrite the face's own.
  return *face.Parent();
}

Node& BuildAltarMark(Node& parent) {
  Node& face = AddMarkFace(parent, "altar");
  Picture(face, "icon", Sized(68, 68), "icons/altar");
  return *face.Parent();
}

void BuildPicture(Node& page, Node& frame) {
  Node& view = Box(frame, "view", Fill(14));
  // The dark backing shows wherever the map's pixels are clear.
  view.Add<Image>(Sprite(), kDarkness);
  view.Add<RectMask>();
  // Has no size of its own and sits in the middle of the view, so zooming keeps the middle in
  // place.
  Node& scaled = Box(view, "scaled", Sized(0, 0));
  // Gets its real size, one unit to a cell, when mapCreate puts in the texture.
  Image& picture = Plate(scaled, "picture", Sized(0, 0), {});
  // The middle of cell (0, 0).
  Node& origin = Box(picture.GetNode(), "origin", Top(0, 0.5f, 0, 0));

  auto& map = page.Add<mapCreate>();
  map.colors = kColors;
  map.mapImg = picture;
  map.altarMarkParent = origin.AddChild("altars");
  map.altarMarkTemplate = BuildAltarMark;
  map.markParent = origin.AddChild("marks");
  map.markTemplate = BuildMark;
  // 1.7 cells wide. Unlike the marks it is not scaled back, so it grows with the zoom.
  map.playerIconRTM = Picture(origin, "player", Sized(1.7f, 1.7f), "ui/circle_inked").GetNode();

  page.Add<mapScale>().scaleRTM = scaled;
  auto& move = page.Add<mapMove>();
  move.mapRTM = picture.GetNode();
  move.dragArea = view;
}

void BuildOverlays(Node& page, Node& frame) {
  Node& depth = Plate(frame, "depth", TopLeft(32, 32, 380, 100), "ui/pill_paper").GetNode();
  Picture(depth, "icon", Left(22, 0, 68, 68), "icons/depth");
  auto& meter = page.Add<mapDepthMeter>();
  meter.currentValText = Text(depth, "current", Left(96, 0, 140, 80), {}, kHeading.Right());
  meter.maxValText = Text(depth, "max", Left(240, -4, 120, 60), {}, kCaption.Size(38).Left());

  Node& legend = Plate(frame, "legend", BottomRight(32, 32, 400, 140), "ui/plate_dark").GetNode();
  const auto addKey = [&](int row, const char* entry, std::string_view sprite) -> Image& {
    // The rows start at 14 and 70, which leaves 14 units free below the second in the plate of
    // 140.
    Node& line = Box(legend, "key", TopBand(14 + 56.f * row, 56, 24));
    Text(line, "caption", Fill(56, 0, 0, 0), Say(entry), kOutlined.Size(34).Left());
    return Picture(line, "colour", Left(0, 0, 40, 40), sprite);
  };
  auto& map = page.Require<mapCreate>();
  map.iconImagePlayer = addKey(0, "Map_Player", "ui/circle_inked");
  map.iconImageWarp = addKey(1, "Map_Warp", "ui/white");
}

void BuildControls(Node& page) {
  Node& zoom = Box(page, "zoom", BottomBand(156, 116, 8));
  Picture(zoom, "out", Left(0, 0, 88, 88), "icons/zoom_out");
  Picture(zoom, "in", Right(0, 0, 88, 88), "icons/zoom_in");
  // The slider's limits come from the settings class, which also holds the saved zoom.
  page.Require<mapScale>().scaleSlider =
      ValueSlider(zoom, "slider", Fill(100, 0, 100, 0), SaveDataSetting::kMinMapScale,
                  SaveDataSetting::kMaxMapScale);

  auto& setter = page.Add<mapMarkSetter>();
  // The button itself is silent, since mapMarkSetter plays one sound for setting and another for
  // deleting.
  setter.actionButton = Button(
      page, "set_mark", Bottom(0, 0, 680, 144),
      {.text = Say("SetMark"), .icon = "icons/pin", .sound = CustomButton::ButtonSoundType::None});
  setter.buttonLocStrEvent = CaptionOf(*setter.actionButton);
  setter.setMarkSound = AudioClip::Load("effects/mark_set");
  setter.deleteMarkSound = AudioClip::Load("effects/mark_delete");
}

}  // namespace

void BuildMapPage(Node& page) {
  page.Add<subContentsMap>();
  // The 284 units below the frame hold the controls: the mark button up to 144, then the zoom row
  // from 156 to 272.
  Node& frame = Plate(page, "frame", Fill(0, 0, 0, 284), "ui/inset_wood").GetNode();
  // Must come before the other two, which require the mapCreate and mapScale that it adds.
  BuildPicture(page, frame);
  BuildOverlays(page, frame);
  BuildControls(page);
}

// The groundMapUI goes on the button's own node, where it looks for the CustomButton. The button
// has no sound because OpenMap plays one.
void BuildMapButton(Node& widgets) {
  Button(widgets, "map_button", hud_place::MapButton(),
         {.skin = Skin::Paper, .icon = "icons/map", .sound = CustomButton::ButtonSoundType::None})
      .GetNode()
      .Add<groundMapUI>();
}

}  // namespace game
