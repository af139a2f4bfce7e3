#pragma once

#include <vector>

#include "base/buildings/building_count_plate.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// One artifact of the pile, which blinks now and then.
class buildingArtifactLooksFigure final : public Component {
 public:
  Ref<SpriteRenderer> skinSRenderer;
  Ref<SpriteRenderer> ghostSRenderer;
  Ref<SpriteRenderer> headSRenderer;

  void Show(ArtifactPtr artifact);
  void Hide() { GetNode().SetActive(false); }

 protected:
  void OnEnable() override { StartRoutine(Blink()); }

 private:
  void SetEyesOpen(bool open);
  Routine Blink();

  ArtifactPtr artifactInfo_;
};

/// The artifacts that wait at their building: a pile, or one big haniwa when there are many.
class buildingArtifactLooks final : public Component {
 public:
  static constexpr int kFigureCount = 20;

  /// It makes a hidden figure.
  Template<buildingArtifactLooksFigure> figureTemplate;
  /// The parent of the figures.
  Ref<Node> normalOb;
  Ref<Node> bigOb;

  void InitSet();
  void UpdateLooks(bool big);

 private:
  std::vector<Ref<buildingArtifactLooksFigure>> figures_;
};

class building_ArtifactOpen final : public BuildingWithCount<BuildingBaseTutoOpen> {
 public:
  Ref<game::buildingArtifactLooks> buildingArtifactLooks;

  TutorialName TriggerTutorial() const override { return TutorialName::StartRuin; }
  void InitSet() override;

 private:
  void OnChangeCount();
};

}  // namespace game
