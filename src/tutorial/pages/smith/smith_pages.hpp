#pragma once

#include <array>

#include "tutorial/pages/window_base.hpp"

namespace game {
class EnchantData;
}

namespace game::TutorialContents {

/// Two pairs of ores pulse in turn.
class alchemyOre0 : public windowBase {
 public:
  std::array<Ref<Node>, 4> oreRTMs;

 protected:
  void CreateSeq() override;
};

/// A still page that names an enchant.
class gimloStatsDisplay1 : public windowBase {
 public:
  void OnFirstFrame() override;

  Ref<Label> enchantText;
  const EnchantData* enchantData = nullptr;
};

/// Two ores pulse and an attack comes of them, a new one in every loop.
class smithDecideAtk1 : public windowBase {
 public:
  std::array<Ref<Node>, 2> ores;
  Ref<Label> atkText;
  Ref<Label> modelText;
  /// Holds the attack's place until the attack comes.
  Ref<Label> guessText;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;
};

/// The fires light one by one, and the level flips from 1 to 2.
class smithLv0 : public windowBase {
 public:
  /// Forgings to a level, and the level that the smith's card counts to.
  static constexpr int kPips = 5;
  static constexpr int kMostLv = 100;

  Ref<Node> fireParent;
  Ref<Label> lvText;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void ShowLevel(int level);
};

}  // namespace game::TutorialContents
