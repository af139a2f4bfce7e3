#pragma once

#include <vector>

#include "core/motion/mono_tween.hpp"
#include "core/scene/object_pool.hpp"
#include "engine/render/sprite.hpp"

namespace game {

class groundBagLog;

/// One tab of the log: a kind of item and how many have come. It runs on real time.
class groundBagLogSlot final : public Component, public IObjectPoolElement {
 public:
  void InitSet() override {}

  void SetItem(const Sprite& sprite, int index);
  void AddItem();
  void CloseTab();
  void SetPos(int index);

  Ref<game::groundBagLog> groundBagLog;
  Ref<Image> image;
  Ref<Label> countText;

 private:
  void SetCount(int count);

  int count_ = 0;
  MonoTweenComplete countTextTween_;
  MonoTween closeTween_;
};

/// The column of tabs that tells what has just gone into the bag.
class groundBagLog final : public Component {
 public:
  void AddLog(const Sprite& sprite);
  void LogClosed(groundBagLogSlot& slot);

  void OnCreate() override { logPools_ = {tabTemplate, GetNode()}; }

  Template<groundBagLogSlot> tabTemplate;

 private:
  ObjectPool<groundBagLogSlot> logPools_;
  /// From the top down.
  std::vector<Ref<groundBagLogSlot>> activeSlots_;
};

}  // namespace game
