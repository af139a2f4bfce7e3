#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "workshop/artifacts/artifact_creator.hpp"

namespace game {

class infoFavComponent;
class totemLvAnim;

/// What a new haniwa can do, revealed line by line.
class artifactInfoHaniwa final : public Component {
 public:
  Ref<Label> stats0Text;
  Ref<Label> stats1Text;
  Ref<Label> enchantText;
  Ref<Label> lvText;
  Ref<CanvasGroup> animStats0;
  Ref<CanvasGroup> animStats1;
  Ref<CanvasGroup> animEnchant;
  Ref<CanvasGroup> animRank;
  /// For a line, and for the level.
  AudioClip sound0;
  AudioClip sound1;
  Ref<Node> favoriteTM;
  Ref<infoFavComponent> favButton;
  /// Hidden until the player has seen a bonus enchant.
  std::vector<Ref<Node>> firstDeativeObs;

  void SetActive(const HaniwaPtr& haniwa, Label& nameLocStrEvent);
  void SetDeactive() { GetNode().SetActive(false); }
  Routine IdentifyAnim(HaniwaPtr haniwa);

 private:
  void SetDisplay(const HaniwaInfo& haniwa);
};

/// What a totem does, and how far the new copies take it.
class artifactInfoTotem final : public Component {
 public:
  Ref<Label> detailLocStrEvent;
  Ref<CanvasGroup> newText;
  AudioClip newSound;
  Ref<game::totemLvAnim> totemLvAnim;

  /// The `count` copies must have been credited.
  void SetActive(const TotemData* totem, int count, Label& nameLocStrEvent);
  void SetDeactive() { GetNode().SetActive(false); }
  Routine IdentifyAnim();

 private:
  const TotemData* getTotemData_ = nullptr;
  int getTotemCount_ = 0;
};

/// The sheet that unfolds under an identified artifact, with one of the two panels on it.
class artifactIdentifyInfo final : public Component {
 public:
  Ref<game::artifactInfoHaniwa> artifactInfoHaniwa;
  Ref<game::artifactInfoTotem> artifactInfoTotem;
  Ref<Label> nameLocStrEvent;
  AudioClip showInfoSound;

  Routine ShowInfo(IdentifyData data);
  Routine ResetValue(bool haveAnim);
};

}  // namespace game
