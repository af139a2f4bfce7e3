#pragma once

#include <array>

#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "workshop/amulet/overlays/stage_display.hpp"

namespace game::AmuletMenu {

/// A mark for each effect tile. An amulet may have fewer than three; the spare marks stay hidden.
class EffectTileMarks : public StageDisplayClass {
 public:
  struct Mark {
    /// As large as a cell, and moved onto the tile.
    Ref<Node> node;
    Ref<Image> img;
  };

  std::array<Mark, AmuletInfo::kMaxEffectTiles> marks;
  /// Takes the colour of the bonus.
  Sprite normalSprite;
  Sprite curseSprite;
  /// On a stat tile a mark shrinks into a corner, and leaves the middle to the stat.
  Vec2 cornerOffset;
  float cornerScale = 1;

 protected:
  /// Moves the marks onto the amulet's effect tiles, and hides them.
  void PlaceMarks(const AmuletInfo& amulet);
};

/// The effect tiles that no chip covers.
class effectTileMarkCase final : public EffectTileMarks {
 public:
  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;
};

/// The effect tiles under chips. A cursed one turns holy while it has power.
class effectTileMark final : public EffectTileMarks {
 public:
  Sprite normalSpriteHelp;
  Sprite normalSpriteHelpCover;
  Sprite holySprite;
  AudioClip curseSound;
  AudioClip holySound;

  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;

 private:
  void GreetCursedTiles(const AmuletInfo& amulet, const StageCells& cells);
  const Sprite& SpriteOverChip(const AmuletInfo& amulet, Cell tile) const;

  std::array<MonoTweenComplete, AmuletInfo::kMaxEffectTiles> curseTweens_;
};

}  // namespace game::AmuletMenu
