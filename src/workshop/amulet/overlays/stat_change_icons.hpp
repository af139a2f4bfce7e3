#pragma once

#include "core/scene/object_pool.hpp"
#include "engine/audio/audio_clip.hpp"
#include "workshop/amulet/overlays/stage_display.hpp"

namespace game::AmuletMenu {

/// A stat's mark with an arrow, which hops out of a cell and vanishes.
class statsChangeIcon final : public Component, public IObjectPoolElement {
 public:
  Ref<Image> iconImg;
  Ref<Label> statText;
  Sprite upSprite;
  Sprite downSprite;

  void InitSet() override { GetNode().SetActive(false); }
  void PlayAnim(bool up, AmuletStat stat, Vec2 localPos);
};

/// Sends an icon flying for each point that a stat gains or loses. Its node shares the frame of the
/// cells.
class statChangeIconManager final : public StageDisplayClass {
 public:
  Template<statsChangeIcon> iconTemplate;
  AudioClip upSound;
  AudioClip downSound;

  void InitSet() override { objectPool_ = ObjectPool<statsChangeIcon>(iconTemplate, GetNode()); }
  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;

  void PlayIconAnimGridPos(bool up, AmuletStat stat, Cell gridPos, int count);
  void PlayIconAnim(bool up, AmuletStat stat, Vec2 localPos, int count);
  /// Each of the two sounds plays at most once a frame.
  void SetIcon(bool up, AmuletStat stat, Vec2 localPos);

  void OnLateUpdate() override { canPlayUp_ = canPlayDown_ = true; }

 private:
  ObjectPool<statsChangeIcon> objectPool_;
  bool canPlayUp_ = true;
  bool canPlayDown_ = true;
};

}  // namespace game::AmuletMenu
