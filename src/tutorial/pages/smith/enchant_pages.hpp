#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.hpp"
#include "tutorial/pages/window_base.hpp"

namespace game {
class EnchantData;
class OreData;
}  // namespace game

namespace game::TutorialContents {

/// Answers a player who presses the picture of an enchant's link.
class gimloSmithEnchant1 : public Component {
 public:
  void OnFirstFrame() override;

  Ref<Image> enchantSlotImg;
  Ref<Node> notNowOb;
};

/// Four ores melt into a case, and most of them leave an enchant.
class gimloSmithEnchant2 : public windowBase {
 public:
  struct OreEnchantData {
    Sprite oreSprite;
    const EnchantData* enchantData = nullptr;
  };

  void OnDisable() override;

  Ref<Node> gimloCaseRTM;
  /// Its origin is on the case, and its children are the ores' images.
  Ref<Node> oreParent;
  Ref<Label> enchantText;
  Ref<Node> enchaParticleParent;
  /// One for the sprite of each ore.
  std::vector<OreEnchantData> oreEnchantDatas;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void RollEnchant(const Sprite& oreSprite);
  void SetEnchantText(const Sprite& oreSprite);

  Tween particleSeq_;
};

/// Shows two ores, each with the name of its group.
class enchantGroup0 : public Component {
 public:
  void OnFirstFrame() override;

  std::array<const OreData*, 2> oreDatas{};
  std::array<Ref<Image>, 2> oreImgs;
  std::array<Ref<Label>, 2> groupTexts;
};

/// Marks the page that lists one group's enchants.
class enchantGroup1 : public Component {};

/// Shows what an enchant for damage to ore gives at levels 1 and 2.
class enchantGroup2 : public Component {
 public:
  void OnFirstFrame() override;

  const EnchantData* enchantData = nullptr;
  std::array<Ref<Label>, 2> enchantTexts;
};

}  // namespace game::TutorialContents
