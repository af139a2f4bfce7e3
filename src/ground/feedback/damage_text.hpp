#pragma once

#include <string>

#include "core/scene/object_pool.hpp"
#include "core/scene/scene_entity.hpp"

namespace game {

enum class TextSeparateType;

/// A number that jumps out of a block and fades.
class damageText final : public Component, public IObjectPoolElement {
 public:
  using TextSeparateType = game::TextSeparateType;

  Ref<Label> text;

  /// The digits, grouped as the player has set.
  static std::string DamageToStr(int damage);

  void SetText(int damage, Cell blockPos, float textScale);

  void InitSet() override {}
};

class BlockDamageTextCreator final : public SceneEntity<BlockDamageTextCreator> {
 public:
  Template<damageText> normalTemplate;
  Template<damageText> criticalTemplate;
  Template<damageText> healTemplate;

  /// Also counts the damage in the statistics, whether or not numbers are shown.
  static void SetText(int damage, Cell blockPos, float textScale, bool critical);
  static void SetHealText(int healValue, Cell blockPos);

  void OnCreate() override;

 private:
  ObjectPool<damageText> objectPool_;
  ObjectPool<damageText> objectPoolCritical_;
  ObjectPool<damageText> objectPoolHeal_;
};

}  // namespace game
