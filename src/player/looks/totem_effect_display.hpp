#pragma once

#include <vector>

#include "core/scene/scene_entity.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class TotemData;

/// Pops up a totem's name over the player when the totem acts.
class totemEffectDisplay : public SceneEntity<totemEffectDisplay> {
 public:
  /// Makes a pop-up: a node with the returned label on a child.
  Template<Label> textTemplate;
  bool DisableText = false;

  /// One pop-up for each entry, in place of the earlier ones.
  void CreateTexts(const std::vector<const TotemData*>& totems);
  /// Plays the pop-ups of all copies of the totem, or only the first. Safe without a display.
  static void PlayText(const TotemData* totem, bool playMulti);

 private:
  struct TextInfo {
    const TotemData* totemData;
    Ref<Node> ob;
    Ref<Label> text;
    Tween seq;

    void Play();
  };

  std::vector<TextInfo> textInfos_;
};

}  // namespace game
