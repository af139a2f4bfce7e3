#pragma once

#include <array>

#include "core/scene/scene_entity.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// The flash of colour and the sound of every pick-up. Its node carries the image.
class getItemDisplay final : public SceneEntity<getItemDisplay> {
 public:
  enum class GetItemType {
    Ore,
    Chest,
    Coin,
    Gas,
    Key,
    EmptyBattery,
    SealBall,
    EndOrb,
    RuinCoin,
    RuinCurse,
    RuinHoly,
    Ghost,
    OreTreeCase,
    Amulet,
  };
  static constexpr int kTypeCount = 14;

  void GetDisplay(GetItemType type);
  /// For ghosts and amulets, which flash in a colour of their own. The kind keeps that colour.
  void GetDisplay(GetItemType type, Color color);
  /// A development aid: holds the flash at `color`.
  void SetColorDebug(Color color);

  void OnCreate() override;

  /// Both by `GetItemType`; a null clip is silent.
  std::array<Color, kTypeCount> itemsColor;
  std::array<AudioClip, kTypeCount> itemsSound;
  float alphaValue = 0.4f;

 private:
  Ref<Image> img_;
  Tween tween_;
};

}  // namespace game
