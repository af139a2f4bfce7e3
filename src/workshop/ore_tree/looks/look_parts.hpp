#pragma once

#include <vector>

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

// The parts of the tree's looks; `oreTreeLook` feeds them.
namespace game {

class OreBlessData;

class oreTreeLookLeafColor : public Component {
 public:
  Color normalColor;
  Color ruinColor;
  std::vector<Ref<SpriteRenderer>> leafSRens;
  Ref<Node> lastLeafParent;

  void ChangeLeafColor(bool stageIsNormal);
};

/// The crown of the last stage, which goes on widening and gains row after row.
class oreTreeLookLastValue : public Component {
 public:
  Ref<SpriteRenderer> bottomSRen;
  Ref<SpriteRenderer> baseSRen;
  /// Its children are the higher rows, from the lowest up.
  Ref<Node> lastLeafParent;

  void SetLastValue(int value);
};

class oreTreeLookValue : public Component {
 public:
  struct ObValueGroup {
    /// The tree level from which this stage shows.
    int requiredValue = 0;
    Ref<Node> targetOb;
    /// The leaves that ores fall from, and their height.
    Ref<SpriteRenderer> leafSRen;
    float fallHeight = 0;
    /// Where the equipped case hangs.
    Vec2 caseHook{};
  };

  Ref<game::oreTreeLookLastValue> oreTreeLookLastValue;
  /// In the order of growth.
  std::vector<ObValueGroup> obValueGroups;

  int MaxGrowthRank() const { return static_cast<int>(obValueGroups.size()) - 1; }
  int GetTreeGrowthRank(int value) const;
  /// Returns the stage that now shows.
  const ObValueGroup& SetValue(int value);
};

/// The ores of one kind that drift down from the leaves.
class oreTreeFallParticle : public Component {
 public:
  Ref<ParticleEmitter> mainParticle;
  Ref<ParticleEmitter> subParticle;

  void InitSet(const OreBlessData* bless);
  /// They fall from leaves `leafWidth` wide, and are gone after `height`.
  void ActivateParticle(float leafWidth, float height);
  void DeactivateParticle();

 private:
  const OreBlessData* targetBlessData_ = nullptr;
};

class oreTreeLookFallOre : public Component {
 public:
  /// Its position is the height of the leaves over the ground.
  Ref<Node> particleParent;
  Template<oreTreeFallParticle> particleTemplate;
  Ref<SpriteRenderer> baseLeafSRen;

  /// Null stops them all.
  void SetFallOre(const OreTreeCaseInfo* caseInfo);

 private:
  std::vector<Ref<oreTreeFallParticle>> particles_;
};

class oreTreeLookFullSet : public Component {
 public:
  Ref<ParticleEmitter> particleSystem;

  void SetFullSet(bool fullSet);
};

/// The frame that hangs on the tree; it is this component's node.
class oreTreeLookCaseSprite : public Component {
 public:
  Ref<SpriteRenderer> caseSRen;

  /// Null takes it down.
  void SetSprite(const OreTreeCaseInfo* caseInfo);
};

}  // namespace game
