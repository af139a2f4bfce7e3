#pragma once

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"
#include "tutorial/tutorial_name.hpp"

namespace engine {
class Animator;
}

namespace game {

class BuildingMenuBase;

/// A walk-in building on the surface row. Its state is not saved: `InitSet` derives it from the
/// player's progress at every launch.
class BuildingBase : public Component {
 public:
  /// The walk-in area, in columns from the building's own; both ends belong to it.
  int AreaPosStart = -1;
  int AreaPosEnd = 1;
  Ref<BuildingMenuBase> menu;
  /// The name plate, which pops up while the player stands in the area, and its text.
  Ref<Node> nameTM;
  Ref<Label> nameLocStrEvent;
  /// The building counts as built exactly while this is enabled.
  Ref<SpriteRenderer> modelSRenderer;
  /// Stands in for the picture until then.
  Ref<Node> placeholder;
  Ref<Node> newOepnOb;
  /// Optional.
  Ref<Animator> facilityAnimator;

  virtual bool PosIsInArea(int x) const;
  virtual void InitSet();
  virtual void EnterArea();
  virtual void ExitArea();
  /// With `newOpen` a badge shows until the menu is next opened.
  virtual void BuildBuilding(bool newOpen);

  bool IsBuildingOpen() const;
  int AreaPosLeft() const { return buildingXPos_ + AreaPosStart; }
  int AreaPosRight() const { return buildingXPos_ + AreaPosEnd; }
  void OnOpenMenu() { newOepnOb->SetActive(false); }

 protected:
  /// Pops a plate up or away in the manner of the name plate.
  static Tween PopPlate(Node& plate, bool show);
  /// Shows this entry of the menu's table on the name plate.
  void SetNameEntry(const char* key);

 private:
  Routine Greet();

  int buildingXPos_ = 0;
  MonoTween nameTween_;
};

/// A building that appears when its tutorial is first queued.
class BuildingBaseTutoOpen : public BuildingBase {
 public:
  void InitSet() override;
  virtual TutorialName TriggerTutorial() const = 0;

 private:
  void OnPlayTutorial(TutorialName tutorialName);

  ListenerId tutorialListener_ = ListenerId::None;
};

}  // namespace game
