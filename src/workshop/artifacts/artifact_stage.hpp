#pragma once

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "workshop/artifacts/artifact_creator.hpp"

namespace game {

class HaniwaView;

/// The artifact that waits to be identified.
class artifactBeforeIdentify final : public Component {
 public:
  Ref<Node> targetOb;
  Ref<Node> noTargetOb;
  Ref<Image> skinImage;
  Ref<Image> headImage;
  Ref<Image> ghostImage;
  /// For a totem, then for a haniwa.
  std::array<Ref<ParticleEmitter>, kArtifactTypeCount> identifyParticles;
  std::array<AudioClip, kArtifactTypeCount> identifySounds;

  Routine SetTarget(ArtifactPtr artifact, bool anim);
  void SetNoTarget();
  /// Bursts it.
  void IdentifyAnim(const IdentifyData& data);
};

/// The haniwa or totem that rises out of the artifact.
class artifactAfterIdentify final : public Component {
 public:
  /// Local heights: where it appears, and where it comes to rest above the info panel.
  static constexpr float kStartHeight = 110;
  static constexpr float kRestHeight = 460;

  Ref<HaniwaView> haniwaView;
  /// For a haniwa with a bonus enchant.
  Material enchantHaniwaMat;
  Ref<Node> totemOb;
  Ref<Image> totemImage;
  Ref<Label> totemCountText;

  Routine IdeltifyAnim(IdentifyData data);
  Routine ResetValue(bool haveAnim);

 private:
  void SetLooks(const IdentifyData& data);
};

}  // namespace game
