/*
 * Builds the depth widget: a dark plate with the depth count, the greatest depth and a track whose
 * arrow shows the column, plus an announcement text outside the plate. The nodes made here are
 * stored in the meter's fields, and the meter's own methods fill and move them later.
 */
#include "core/kit/surfaces.hpp"
#include "engine/render/canvas.hpp"
#include "player/hud/depth/ground_depth_meter_ui.hpp"
#include "player/hud/hud_places.hpp"
#include "player/hud/widget_scenes.hpp"

namespace game {
namespace {

using namespace kit;

constexpr Color kAnnouncementColor = Color::Hex(0xffe89a);

/// The width of the ground as a line, with a notch for its middle. Returns the player's arrow.
Node& BuildColumnTrack(Node& plate) {
  const Color line = kPaperEdge.WithAlpha(0.6f);
  // At a reach of 90 this is 192, so the bar runs 96 to each side and the arrow's centre stops 6
  // short of either end.
  const float width = 2 * groundDepthMeterUI::kArrowReach + 12;
  Node& track = Plate(plate, "track", Bottom(0, 18, width, 6), "ui/white", line).GetNode();
  for (const Place& notch : {Left(0, 0, 6, 18), Center(0, 0, 4, 14), Right(0, 0, 6, 18)}) {
    Plate(track, "notch", notch, "ui/white", kPaperEdge);
  }
  return Picture(track, "arrow", Center(0, 8, 36, 36), "icons/triangle_down")
      .SetColor(kClay)
      .GetNode();
}

}  // namespace

groundDepthMeterUI& BuildDepthMeter(Node& uis) {
  Node& widget = Box(uis, "depth");
  Node& plate = Plate(widget, "plate", hud_place::Depth(), "ui/plate_dark").GetNode();
  // The meter's InitSet requires this group on its own node.
  widget.Add<CanvasGroup>();
  auto& meter = widget.Add<groundDepthMeterUI>();
  Picture(plate, "icon", TopLeft(16, 14, 68, 68), "icons/depth");
  meter.deepText = Text(plate, "count", TopLeft(84, 4, 128, 86), "0", kOutlined.Size(64).Right());
  Text(plate, "slash", TopLeft(212, 20, 26, 70), "/", kOutlined.Size(40));
  meter.maxdepthText = Text(plate, "max", TopLeft(238, 20, 96, 70), {}, kOutlined.Size(42).Left());
  meter.xPosArrowRTM = BuildColumnTrack(plate);

  meter.rewardText = Text(widget, "announcement", hud_place::Announcement(), {},
                          kOutlined.Size(50).Tint(kAnnouncementColor));
  // Scale 0 hides the text until PlayReachText grows it to 1; that sequence ends by taking it back
  // to 0.
  meter.rewardText->SetOutline(kInk, 0.2f).SetAutoSize(34, 50).GetNode().SetScale(0);
  meter.rewardSound = AudioClip::Load("effects/reach");
  meter.rewardLocString = LocString("Hud", "DepthReward");
  meter.alterLocString = LocString("Hud", "AltarsMarked");
  return meter;
}

}  // namespace game
