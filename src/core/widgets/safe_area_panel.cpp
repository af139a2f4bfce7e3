/*
 * Measures the insets in OnFirstFrame into one record that all panels share, and applies them in
 * LateStart. The anchors shrink a panel to the safe part of the height; the offsets undo that for
 * a child inside it.
 */
#include "core/widgets/safe_area_panel.hpp"

#include "engine/base/run.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/screen.hpp"

namespace game {
namespace {

struct SafeArea {
  bool measured = false;
  // Until something is measured, a panel fills its parent.
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 offsetMin;
  Vec2 offsetMax;
};

RunStatic<SafeArea> safeArea;

}  // namespace

Vec2 SafeAreaPanel::OffsetMin() { return safeArea->offsetMin; }
Vec2 SafeAreaPanel::OffsetMax() { return safeArea->offsetMax; }

void SafeAreaPanel::OnFirstFrame() {
  LateStartComponent::OnFirstFrame();
  const Node& canvas = *GetNode().Parent();
  if (safeArea->measured || !canvas.Require<Canvas>().IsEnabled()) return;

  const float bottom = Screen::SafeArea().min.y / Screen::Height();
  const float top = Screen::SafeArea().max.y / Screen::Height();
  // With bottom 0.05, top 0.9 and height 1000 the offsets are -50 and 100.
  const float height = canvas.Size().y;
  *safeArea = {true, {0, bottom}, {1, top}, {0, -bottom * height}, {0, (1 - top) * height}};
}

void SafeAreaPanel::LateStart() { GetNode().SetAnchors(safeArea->anchorMin, safeArea->anchorMax); }

void InSafeAreaFullScreenPanel::LateStart() {
  GetNode().SetOffsets(SafeAreaPanel::OffsetMin(), SafeAreaPanel::OffsetMax());
}

}  // namespace game
