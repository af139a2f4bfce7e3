/*
 * Implements what street buildings share: the walk-in area, the name plate, the greeting and the
 * switch from placeholder to built. The model renderer's enabled flag is the built state itself,
 * so area checks and greetings follow it without a second flag. The tutorial variant decides at
 * InitSet whether to build at once or wait for its tutorial.
 */
#include "base/buildings/building_base.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/animator/animator.hpp"
#include "menu/framework/building_menu_base.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kPlateSpeed = 4;

}  // namespace

// An unbuilt building has no area. With the default ends, one at column 6 covers columns 5 to 7.
bool BuildingBase::PosIsInArea(int x) const {
  return IsBuildingOpen() && AreaPosLeft() <= x && x <= AreaPosRight();
}

// The column is taken once, so the node must be in place before this runs, and `menu` must be set
// for the name's table.
void BuildingBase::InitSet() {
  buildingXPos_ = RoundToInt(GetNode().WorldPosition().x);
  SetNameEntry("Name");
}

void BuildingBase::EnterArea() {
  nameTween_.SetTween(PopPlate(*nameTM, true));
  if (IsBuildingOpen() && facilityAnimator) StartRoutine(Greet());
}

void BuildingBase::ExitArea() { nameTween_.SetTween(PopPlate(*nameTM, false)); }

// Without `newOpen` the badge is left as it is, so buildings restored at launch do not announce
// themselves.
void BuildingBase::BuildBuilding(bool newOpen) {
  modelSRenderer->SetEnabled(true);
  placeholder->SetActive(false);
  if (newOpen) newOepnOb->SetActive(true);
}

bool BuildingBase::IsBuildingOpen() const { return modelSRenderer->IsEnabled(); }

// The constant is a speed, not a duration: a full pop takes 1 / 4 = 0.25 seconds, and a plate
// caught halfway takes half that.
Tween BuildingBase::PopPlate(Node& plate, bool show) {
  return ScaleTo(plate, show ? 1.f : 0.f, kPlateSpeed).BySpeed();
}

void BuildingBase::SetNameEntry(const char* key) {
  nameLocStrEvent->SetText(LocString(menu->LocTableLabel(), key));
}

// Clears the trigger after one frame, so that a greeting the animator did not take up cannot play
// later.
Routine BuildingBase::Greet() {
  facilityAnimator->SetTrigger("anim");
  co_await NextFrame();
  facilityAnimator->ResetTrigger("anim");
}

void BuildingBaseTutoOpen::InitSet() {
  BuildingBase::InitSet();
  // A tutorial already played means the building was earned earlier: it is built without a badge
  // and no listener is needed.
  if (TutorialManager::TutorialPlayed(TriggerTutorial())) return BuildBuilding(false);
  tutorialListener_ =
      TutorialManager::OnPlayTutorial.Subscribe(this, &BuildingBaseTutoOpen::OnPlayTutorial);
}

void BuildingBaseTutoOpen::OnPlayTutorial(TutorialName tutorialName) {
  if (tutorialName != TriggerTutorial()) return;
  // The listener has done its work after one match, so it is removed before building.
  TutorialManager::OnPlayTutorial.Unsubscribe(tutorialListener_);
  BuildBuilding(true);
}

}  // namespace game
