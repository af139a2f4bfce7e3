#pragma once

#include <array>

#include "core/data/ranks.hpp"
#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class bigHaniwaReward;
class buildingMenu_ArtifactOpen;

/// Gathers a batch of artifacts into the big haniwa and bursts it open. Once for each opening.
class bigHaniwaOpenMenu final : public Component {
 public:
  static constexpr int MaxInspectCount = 100;

  /// The artifacts of one kind: their picture, its flying copy and their count.
  struct Heap {
    Ref<Node> artifactRTM;
    Ref<Node> animArtifactRTM;
    Ref<Label> artifactCountText;
  };

  Ref<game::bigHaniwaReward> bigHaniwaReward;
  Ref<Node> titleTextOb;
  Ref<Node> tapPanel;
  /// By artifact type.
  std::array<Heap, kArtifactTypeCount> heaps;
  Ref<Node> bigHaniwaRTM;
  std::array<Ref<ParticleEmitter>, 4> openParticles;
  AudioClip moveSound;
  AudioClip setSound;
  AudioClip readySound;
  AudioClip openSound;

  void InitSet(buildingMenu_ArtifactOpen& menu);
  void OpenMenu();

 private:
  int CountOf(size_t type) const;
  void OpenBig();
  Routine OpenAnim();
  void Gather(const Heap& heap, int count);

  Ref<buildingMenu_ArtifactOpen> menu_;
  Vec2 bigHaniwaDefPos_{};
  ItemList<ArtifactInfo> targetArtifactInfos_;
};

}  // namespace game
