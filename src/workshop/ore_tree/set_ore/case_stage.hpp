#pragma once

#include <vector>

#include "menu/placing/piece_carrier.hpp"
#include "state/items/item_fwd.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {
class OreBoard;
}

namespace game::OreTreeSetOreMenu {

class oreTreeCaseOreBag;
class oreTreeCaseStage;

/// The shape in the player's hand. Laying ores costs nothing, so one that does not fit just goes.
class oreTreeOreCarrier : public OreShapeCarrier {
 public:
  Ref<OreTreeSetOreMenu::oreTreeCaseStage> oreTreeCaseStage;

 protected:
  void OnDrop(Vec2 point) override;
  void OnDisable() override;
};

/// Throws one of each ore out of a case that has just been filled.
class oreTreeCaseFullSetParticles : public Component {
 public:
  /// Makes an emitter with a `wake`.
  Template<ParticleEmitter> particleTemplate;

  void PlayFullSetParticles(const std::vector<const OreData*>& ores);
  void StopAllParticles();

 private:
  std::vector<Ref<ParticleEmitter>> particles_;
};

/// The case that is being filled. Every change goes straight into its record.
class oreTreeCaseStage : public Component {
 public:
  Ref<OreBoard> board;
  /// Lists what the case blesses.
  Ref<Label> activeBlessDisplay;
  Ref<Node> fullSetOb;
  Ref<OreTreeSetOreMenu::oreTreeCaseFullSetParticles> oreTreeCaseFullSetParticles;
  Ref<oreTreeOreCarrier> oreCarrier;
  Ref<oreTreeCaseOreBag> oreBag;

  void InitSet();
  void SetStage(OreTreeCasePtr caseInfo);
  const OreTreeCasePtr& CaseInfo() const { return caseInfo_; }

  /// `localPos` is the middle of the shape's bottom edge, on the board.
  bool TrySetOre(const OreData* oreData, Vec2 localPos, bool isReverse);
  /// Puts the ore that covers the cell, if any, into the player's hand.
  void TryRemoveOre(Cell cell);
  void UpdateFullSetDisplay(bool playAnim);

 private:
  void OnCaseChanged(const OreData* oreData, bool setted);

  OreTreeCasePtr caseInfo_;
};

}  // namespace game::OreTreeSetOreMenu
