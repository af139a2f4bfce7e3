/*
 * Connects the map page's slider, drag area, mark button and depth meter to the map. Zooming and
 * marking change saved data first and then have mapCreate bring its marks up to date, while
 * dragging only moves the picture.
 */
#include "player/map/map_controls.hpp"

#include <algorithm>

#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/slider.hpp"
#include "player/map/map_create.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

Cell PlayerCell() { return PlayerManager::Entity().playerPos; }
std::vector<Cell>& Marks() { return StageManager::CurrentGroundOtherSaveData().mapMarkPosList; }

}  // namespace

void mapScale::InitSet() {
  scaleSlider->SetValueSilently(SaveManager::saveDataSetting->MapScale);
  // Applies what the slider holds after taking the saved value, and saves that back.
  SetScale(scaleSlider->Value());
  scaleSlider->changed.Subscribe(this, &mapScale::SetScale);
}

void mapScale::SetScale(float scale) {
  scaleRTM->SetScale(scale);
  // Has to be stored before SetMarksScale, which reads the zoom from the settings.
  SaveManager::saveDataSetting->MapScale = scale;
  GetNode().Require<mapCreate>().SetMarksScale();
}

void mapMove::InitSet() {
  EventTriggerMethod::SetEvent(*dragArea, PointerEventKind::Drag,
                               [this](const PointerEvent& event) { OnDragMap(event); });
  mapRTM->SetPivot({0.5f, 1});
}

void mapMove::OnDragMap(const PointerEvent& event) {
  // The picture lies under the zoomed node, so a drag is divided by the zoom: at a scale of 20, 40
  // units move the map by 2 cells.
  MoveMap(mapRTM->Position() + moveForce * event.delta / GetNode().Require<mapScale>().Scale());
}

void mapMove::MoveMap(Vec2 position) {
  mapRTM->SetPosition(glm::clamp(position, Vec2(EDGEPOS_LEFT, 0), Vec2(EDGEPOS_RIGHT, MapDepth())));
}

// The map moves against the player: the cell (3, -40) needs the position (-3, 40).
void mapMove::MoveToPlayer() { mapRTM->SetPosition(-Vec2(PlayerCell())); }

void mapMarkSetter::InitSet() {
  actionButton->OnClickListener.Subscribe(this, &mapMarkSetter::OnClick);
}

void mapMarkSetter::UpdateButton() {
  // The same test as in OnClick, so the caption tells what a press will do.
  const bool removes = MarkNear(Marks(), PlayerCell()).has_value();
  buttonLocStrEvent->SetText(LocString("TopMenu_Item", removes ? "RemoveMark" : "SetMark"));
}

void mapMarkSetter::OnClick() {
  if (const std::optional<Cell> mark = MarkNear(Marks(), PlayerCell())) {
    SoundManager::PlayOneShot(deleteMarkSound);
    Marks().erase(std::ranges::find(Marks(), *mark));
  } else {
    SoundManager::PlayOneShot(setMarkSound);
    Marks().push_back(PlayerCell());
  }
  UpdateButton();
  GetNode().Require<mapCreate>().SetMark();
}

void mapDepthMeter::UpdateDisplay() {
  // Below the end of the map, the depth stays at the maximum.
  currentValText->SetText(std::to_string(std::min(-PlayerCell().y, MapDepth())));
  maxValText->SetText("/" + std::to_string(MapDepth()));
}

}  // namespace game
