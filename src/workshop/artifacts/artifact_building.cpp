/*
 * Shows the artifacts in the bag as figures at their building and keeps the count and the name up
 * to date. Each change of the count runs `OnChangeCount`, which asks the menu whether the big
 * haniwa is due and redraws everything. The figures are made once and then only shown or hidden.
 */
#include "workshop/artifacts/artifact_building.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/artifact_info.hpp"
#include "workshop/artifacts/artifact_menu.hpp"

namespace game {
namespace {

constexpr Vec2 kPileStep{0.9f, 0.75f};

}  // namespace

void buildingArtifactLooksFigure::Show(ArtifactPtr artifact) {
  artifactInfo_ = std::move(artifact);
  const HaniwaHeadData* head = artifactInfo_->headData();
  SetEyesOpen(true);
  ghostSRenderer->SetSprite(CommonData::Entity().GetGhostData(artifactInfo_->ghostRank).miniSpirte);
  headSRenderer->SetSprite(head ? head->skinSprite : Sprite());
  // Comes last because enabling the node starts `Blink`, which reads `artifactInfo_` through
  // `SetEyesOpen`.
  GetNode().SetActive(true);
}

void buildingArtifactLooksFigure::SetEyesOpen(bool open) {
  const auto& looks = CommonData::Entity().GetArtifactData(artifactInfo_->artifactType);
  skinSRenderer->SetSprite(open ? looks.openEyeSprite : looks.closeEyeSprite);
}

Routine buildingArtifactLooksFigure::Blink() {
  RandomStream& random = Random::Cosmetic();
  // Drawn once per run, so a figure keeps its own blinking speed while the pauses vary.
  const float time = random.Float(0.1f, 0.4f);
  while (true) {
    co_await Seconds(random.Float(1, 50));
    for (int blinks = random.Int(1, 3); blinks > 0; --blinks) {
      SetEyesOpen(false);
      co_await Seconds(time);
      SetEyesOpen(true);
      co_await Seconds(time);
    }
  }
}

void buildingArtifactLooks::InitSet() {
  for (int i = 0; i < kFigureCount; ++i) {
    Node& figure = figures_.emplace_back(Instantiate(figureTemplate, *normalOb))->GetNode();
    const int row = i / 2;
    // Two figures to a row: number 0 stands at (-0.45, 0), number 1 at (0.45, 0) and number 5 at
    // (0.45, 1.5). The position must be set before the relative tween starts from it.
    figure.SetPosition(kPileStep * Vec2(i % 2 - 0.5f, row));
    MoveYTo(figure, 0.05f, 5)
        .Relative()
        .Linear()
        .Yoyo(kForever)
        .Delayed(Random::Cosmetic().Float(0, 10));
  }
}

void buildingArtifactLooks::UpdateLooks(bool big) {
  // Hiding all of them first clears the figures beyond the new count. With 25 artifacts 20 figures
  // show, with 7 only 7.
  for (const auto& figure : figures_) figure->Hide();
  normalOb->SetActive(!big);
  bigOb->SetActive(big);
  if (big) return;
  const int count = std::min(GeneralBagArtifact::GetSum(), kFigureCount);
  for (int i = 0; i < count; ++i) figures_[i]->Show(GeneralBagArtifact::GetData(i));
}

void building_ArtifactOpen::InitSet() {
  BuildingBaseTutoOpen::InitSet();
  GeneralBagArtifact::OnChangeCountListener.Subscribe(this, &building_ArtifactOpen::OnChangeCount);
  // The figures must exist before the first `OnChangeCount`, which indexes them.
  buildingArtifactLooks->InitSet();
  OnChangeCount();
}

void building_ArtifactOpen::OnChangeCount() {
  const bool big = buildingMenu_ArtifactOpen::IsBigHaniwaMode();
  countText->SetVariable("Count", GeneralBagArtifact::GetSum());
  SetNameEntry(big ? "NameBig" : "Name");
  buildingArtifactLooks->UpdateLooks(big);
}

}  // namespace game
