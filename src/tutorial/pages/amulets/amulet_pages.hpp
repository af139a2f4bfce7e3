#pragma once

#include <vector>

#include "core/text/data_stats_class.hpp"
#include "core/util/array_2d.hpp"
#include "tutorial/pages/window_base.hpp"

namespace game {
class OreAmuletData;
}

// The pages that show what amulets are made of and where they come from.
namespace game::TutorialContents {

/// Things pulse in turn.
class amuletOreMat0 : public windowBase {
 public:
  std::vector<Ref<Node>> animTMs;

 protected:
  virtual Tween Beat(Node& target) const;
  void CreateSeq() override;
};

/// The same with a greater and slower pulse.
class amuletOreMat1 final : public amuletOreMat0 {
 protected:
  Tween Beat(Node& target) const override;
};

/// Each ore pulses, and the mark of its stat shows.
class amuletOreMat2 final : public windowBase {
 public:
  std::vector<Ref<Node>> animTMs;
  /// One for each of `animTMs`.
  std::vector<DataStatsClass::Stats> stats;
  Ref<Label> staText;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override { ShowStat(0); }

 private:
  void ShowStat(size_t index);
};

/// One thing pulses, and then all that depend on it.
class amuletOreMat3 final : public windowBase {
 public:
  Ref<Node> anim0TM;
  std::vector<Ref<Node>> anim1TMs;

 protected:
  void CreateSeq() override;
};

/// The materials and the case of the player's first amulet. Without one it keeps its own pictures.
class amuletSelectCase2 final : public windowBase {
 public:
  /// As many as an amulet can have materials. Their parent pulses.
  std::vector<Ref<Image>> oreImgs;
  Array2D<Ref<Image>> gridImgs;

 protected:
  void CreateSeq() override;

 private:
  void ShowFirstAmulet();
};

/// A statue shows its amulets in turn; the hero breaks it and gets the last.
class amuletGetNew0 final : public windowBase {
 public:
  /// Bobs, with `amuImg` in it.
  Ref<Node> animRTM;
  Ref<Image> amuImg;
  Ref<Node> pedestal;
  Ref<Node> getAmuRTM;
  Ref<Node> playerTM;
  std::vector<const OreAmuletData*> oreAmuletDatas;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override { ShowLook(*oreAmuletDatas.at(0)); }

 private:
  void ShowLook(const OreAmuletData& look);
};

/// Shows the first totem that the player has raised to a level, if there is one.
class amuletTotemEffect0 final : public windowBase {
 public:
  std::vector<Ref<Image>> totemImgs;
  /// Its string has the `EnchantVar` "Value".
  Ref<Label> enchaLocStrEvent;

  void OnFirstFrame() override;
};

}  // namespace game::TutorialContents
