/*
 * Marks the effect tiles in two layers that complement each other: one shows the tiles that no
 * chip covers, the other those under chips. Both place their marks when the screen opens and
 * afterwards only switch them on or off and change their look. Mark `i` belongs to entry `i` of
 * the amulet's effect tiles throughout.
 */
#include "workshop/amulet/overlays/effect_marks.hpp"

#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"

namespace game::AmuletMenu {

void EffectTileMarks::PlaceMarks(const AmuletInfo& amulet) {
  for (const Mark& mark : marks) mark.node->SetActive(false);
  for (size_t i = 0; i < amulet.effectTilePosList.size(); ++i) {
    const Cell tile = amulet.effectTilePosList[i];
    // A shared tile also carries a stat, so its mark is moved off the centre and made smaller.
    // Other tiles get a zero offset and scale 1, which also undoes what an earlier amulet left on
    // the node.
    const bool shared = AmuletInfoExt::IsStatTile(amulet.GetCaseGridInfo(tile).gridType);
    // `at` throws if an amulet has more effect tiles than there are marks. The loops that update
    // the marks index without that check.
    marks.at(i)
        .node->SetPosition(kCaseGrid.CellCentre(tile) + (shared ? cornerOffset : Vec2()))
        .SetScale(shared ? cornerScale : 1);
  }
}

void effectTileMarkCase::UpdateDisplay(UpdateType type, const AmuletInfo& amulet,
                                       const StageCells& cells) {
  if (type == UpdateType::OnOpen) PlaceMarks(amulet);
  const bool cursed = amulet.curseState == AmuletInfo::CurseState::Curse;
  for (size_t i = 0; i < amulet.effectTilePosList.size(); ++i) {
    marks[i].node->SetActive(!cells.Covered(amulet.effectTilePosList[i]));
    marks[i].img->SetSprite(cursed ? curseSprite : normalSprite);
    marks[i].img->SetColor(cursed ? kWhite : amulet.GetBonusEffectColor());
  }
}

void effectTileMark::UpdateDisplay(UpdateType type, const AmuletInfo& amulet,
                                   const StageCells& cells) {
  if (type == UpdateType::OnOpen) PlaceMarks(amulet);
  if (amulet.bonusEffectType == AmuletInfo::BonusEffectType::None) return;
  const bool cursed = amulet.curseState == AmuletInfo::CurseState::Curse;
  // This must run before the loop below, since it takes a mark's active flag as the sign that its
  // tile was covered before this update.
  if (cursed && type == UpdateType::OnSetOre) GreetCursedTiles(amulet, cells);
  for (size_t i = 0; i < amulet.effectTilePosList.size(); ++i) {
    const Cell tile = amulet.effectTilePosList[i];
    marks[i].node->SetActive(cells.Covered(tile));
    if (cursed) {
      marks[i].img->SetSprite(cells.Powered(tile) ? holySprite : curseSprite).SetColor(kWhite);
    } else {
      marks[i].img->SetSprite(SpriteOverChip(amulet, tile)).SetColor(amulet.GetBonusEffectColor());
    }
  }
}

void effectTileMark::GreetCursedTiles(const AmuletInfo& amulet, const StageCells& cells) {
  bool anyHoly = false;
  bool anyCursed = false;
  for (size_t i = 0; i < amulet.effectTilePosList.size(); ++i) {
    const Cell tile = amulet.effectTilePosList[i];
    // Power is tested first, so a tile that is covered and powered by the same chip counts as holy
    // only. The flags limit the sounds to one of each kind, however many tiles change.
    if (cells.NewlyPowered(tile)) {
      anyHoly = true;
    } else if (cells.Covered(tile) && !marks[i].node->IsActive()) {
      anyCursed = true;
    } else {
      continue;
    }
    curseTweens_[i].SetTween(TweenMethod::DoBeat(marks[i].img, 1.1f, 0.3f));
  }
  if (anyHoly) SoundManager::PlayOneShot(holySound, 0.8f);
  if (anyCursed) SoundManager::PlayOneShot(curseSound, 0.8f);
}

const Sprite& effectTileMark::SpriteOverChip(const AmuletInfo& amulet, Cell tile) const {
  // Only one chip can have a tile on a cell, and it is the one that a finger would pick up.
  const std::optional<Chip> chip = ChipAt(amulet.setOreStatsList, tile);
  // An uncovered tile has no chip and gets the normal sprite, though its mark is hidden then
  // anyway.
  if (!chip || chip->IsOre()) return normalSprite;
  return chip->IsPlugCover() ? normalSpriteHelpCover : normalSpriteHelp;
}

}  // namespace game::AmuletMenu
