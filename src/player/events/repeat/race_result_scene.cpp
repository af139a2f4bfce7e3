/*
 * Builds the nodes of the race result and wires them into a reachDeepTimer, which plays them
 * later. The three value rows are built twice by BuildRows: once in the live window, where
 * counting components drive their labels, and once in a hidden picture for the share button. The
 * live window has to exist before the sharing is built, because the share button takes references
 * to it and to its labels.
 */
#include <fmt/format.h>

#include "core/kit/buttons.hpp"
#include "core/kit/surfaces.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "player/events/event_scenes.hpp"
#include "player/events/repeat/reach_deep_timer.hpp"
#include "player/events/repeat/repeat_clear_info.hpp"
#include "state/share/record_share_buttons.hpp"

namespace game {
namespace {

using namespace kit;
using namespace event_kit;

constexpr float kWindowWidth = 960;
constexpr TextStyle kFigure = kHeading.Size(84);

/// The three rows with the labels of their values.
struct Rows {
  // BuildRaceResult adds the counting components to these three nodes after the rows are built.
  // The sharing picture needs just the labels below.
  Node& boxes;
  Node& ores;
  Node& time;
  std::array<Ref<Label>, kBoxRankCount> boxCounts;
  Ref<Label> oreCount;
  Ref<Label> timeText;
};

Node& AddRow(Node& parent, std::string name, const Place& place, LocString caption) {
  Node& row = Well(parent, std::move(name), place);
  Text(row, "caption", TopBand(14, 56, 30), std::move(caption), kBody.Tint(kWood).Left());
  return row;
}

Label& AddFigure(Node& row, std::string_view icon, LocString value) {
  Picture(row, "icon", BottomLeft(50, 26, 130, 130), icon);
  return Text(row, "value", Bottom(40, 26, 560, 130), std::move(value), kFigure);
}

Rows BuildRows(Node& window, float top) {
  // Rows start 270 apart. With top = 280 they start at 280, 550 and 820; the picture passes 200
  // and gets 200, 470 and 740.
  Rows rows{AddRow(window, "boxes", TopBand(top, 250, 56), Say("Repeat_Boxes")),
            AddRow(window, "ores", TopBand(top + 270, 250, 56), Say("Repeat_Ores")),
            AddRow(window, "time", TopBand(top + 540, 250, 56), Say("Repeat_Time"))};
  Node& columns = Box(rows.boxes, "ranks", BottomBand(26, 130, 24));
  // The loop index is the box rank. It picks the icon and the slot in boxCounts, and
  // repeatClearInfo_box later reads the saved chest count at the same index, so the order must
  // stay the same in all three.
  for (int rank = 0; rank < kBoxRankCount; ++rank) {
    Node& column = Box(columns, "rank", Column(rank, kBoxRankCount));
    Picture(column, "icon", Left(6, 0, 104, 104), fmt::format("stats/chest_{}", rank));
    rows.boxCounts[rank] = Text(column, "count", Fill(114, 0, 12, 0), {}, kHeading.Size(54).Left());
  }
  rows.oreCount = AddFigure(rows.ores, "icons/ore", Say("Repeat_OresValue").With("Value", 0));
  const LocString time = LocString("Common", "ClearTimeBase").With("FontSize", 56);
  // The zeros only fill the variables; on the live window the time row replaces them with dashes
  // in ResetValue and with the real time in Anim.
  rows.timeText = AddFigure(rows.time, "icons/clock",
                            time.With("Value0", 0).With("Value1", 0).With("Value2", 0));
  return rows;
}

template <class T>
T& AddCounting(reachDeepTimer& result, Node& row) {
  // repeatClearInfo fades its row through this group and requires it on the same node. It starts
  // at 0, so the row is unseen until its turn.
  row.Add<CanvasGroup>(0.f);
  T& info = row.Add<T>();
  // The order of these calls is the order in which TimeAnim1 reveals the rows.
  result.repeatClearInfos.emplace_back(info);
  return info;
}

Node& BuildNewRecord(Node& row) {
  Node& plate = Plate(row, "new_record", TopRight(-24, -26, 400, 100), "ui/title_plate").GetNode();
  Text(plate, "text", Fill(20, 6, 20, 16), Say("Repeat_NewRecord"), kOutlined.Tint(kGold));
  return plate.SetRotation(-5);
}

// Needs result.windowRTM and the labels in `shown` to be set already. `rows` belongs to the
// picture, `shown` to the live window.
CustomButton& BuildSharing(reachDeepTimer& result, const Rows& shown) {
  Node& picture =
      Panel(result.GetNode(), "picture", Center(0, 345, kWindowWidth, 1120), "ui/window").GetNode();
  Ribbon(picture, Say("Repeat_Title"), 116, 880, 1.4f);
  const Rows rows = BuildRows(picture, 200);
  Signature(picture);
  auto& share = ShareButton<shareButtonRepeatClear>(result.GetNode(), SharePlace(), picture,
                                                    LocString("TwitterShare", "Share_RepeatClear"));
  share.activeObs = {picture.SetActive(false)};
  share.deleteObs = {result.windowRTM};
  share.boxCountTexts = rows.boxCounts;
  share.oreCountText = rows.oreCount;
  share.timeText = rows.timeText;
  // The ore and time labels are handed over in pairs, the picture's own and the live one as its
  // base. The box counts have no such base.
  share.oreCountTextBase = shown.oreCount;
  share.timeTextBase = shown.timeText;
  return share.GetNode().Require<CustomButton>();
}

}  // namespace

reachDeepTimer& BuildRaceResult(Node& screen) {
  Node& node = Box(screen, "race_result");
  auto& result = node.Add<reachDeepTimer>();
  result.poppers = Poppers(node);
  Node& window =
      Panel(node, "window", Sized(kWindowWidth, reachDeepTimer::kRestHeight), "ui/window")
          .GetNode();
  // Hidden from the start; ResetValue also gives it its small scale, height and position on the
  // first frame.
  result.windowRTM = window.SetActive(false);
  Ribbon(window, Say("Repeat_Title"), 56, 1020, 1.6f);
  result.clearCountText = Text(window, "clears", TopBand(134, 110, 60),
                               Say("Repeat_Count").With("Count", 0), kHeading.Size(76));

  const Rows rows = BuildRows(window, 280);
  // The labels must be assigned before the first frame, when reachDeepTimer resets each row and
  // writes to them.
  AddCounting<repeatClearInfo_box>(result, rows.boxes).countTexts = rows.boxCounts;
  AddCounting<repeatClearInfo_ore>(result, rows.ores).text = rows.oreCount;
  auto& time = AddCounting<repeatClearInfo_time>(result, rows.time);
  time.timeText = rows.timeText;
  time.newRecordText = BuildNewRecord(rows.time);
  time.newRecordSound = AudioClip::Load("effects/new_record");

  result.closeButton = event_kit::CloseButton(node, Say("Clear_GoHome"));
  // closeButton has to be assigned before this list is made, since the list copies it.
  result.endAnimButtons = {BuildSharing(result, rows), result.closeButton};
  for (const auto& button : result.endAnimButtons) {
    button->autoSetLooks = false;
    // WaitForClose unlocks the buttons once they have unfolded and locks them again after the
    // click. ResetValue folds them without touching this, so the first lock is set here.
    button->SetInteractable(false);
  }
  result.windowAppearSound = AudioClip::Load("effects/reach");
  result.clearCountAppearSound = AudioClip::Load("effects/stamp");
  result.clapSound = AudioClip::Load("effects/applause");
  result.infoOpenSound = AudioClip::Load("effects/appear_text");
  result.infoNumSound = AudioClip::Load("effects/get_exp");
  return result;
}

}  // namespace game
