#pragma once

#include <array>
#include <string>

#include "core/scene/scene_entity.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class EnchantEffect;

/// Floats the names of enchants over the player: up when one triggers, down when it ends.
class enchantEffectDisplay final : public SceneEntity<enchantEffectDisplay> {
 public:
  static constexpr int kPoolSize = 15;

  struct TextInfo {
    void AnimText(const EnchantEffect* effect, const std::string& text, bool upAnim);

    Ref<Node> ob;
    Ref<Label> upText;
    Ref<Label> downText;
    bool whileAnim = false;
    /// Only compared: the effect may be gone while its name still shows.
    const EnchantEffect* targetEnchantEffect = nullptr;
    Tween sequence;
  };

  /// An effect has one pop-up at a time: `overrideAnim` restarts it, else it goes on untouched.
  void ShowText(const EnchantEffect* effect, const std::string& text, bool upAnim,
                bool overrideAnim);

  /// While true no pop-up starts.
  bool DisableText = false;
  std::array<TextInfo, kPoolSize> textInfos;

 private:
  int useTargetIndex_ = 0;
};

}  // namespace game
