#pragma once

#include <span>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

class GimloCaseInfo;
struct SetOreInfo;

/// The least and the most attack that the placed ores can give.
class gimloStageAtkDisplay final : public Component {
 public:
  Ref<Label> text;

  void UpdateDisplay(std::span<const SetOreInfo> ores);
};

/// The case's bonus enchant, faint until an ore covers its cell. Hidden for a case without one.
class gimloStageBonusEnchantDisplay final : public Component {
 public:
  /// Has the variable "Value".
  Ref<Label> caseEnchantText;
  AudioClip activeEnchantSound;

  void StartSet(const GimloCaseInfo& gimloCase);
  void SetLit(bool lit);

 private:
  bool lit_ = false;
};

}  // namespace game
