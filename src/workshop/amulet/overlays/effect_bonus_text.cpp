/*
 * Shows which bonus the amulet has and how far it is awake. Opening the screen picks one of three
 * texts, sets its colours and decides whether a curse hides it; later updates change just the
 * number and the fading. Purifying makes the band visible, with the text that was picked on
 * opening.
 */
#include "workshop/amulet/overlays/effect_bonus_text.hpp"

#include "core/data/totem/totem_data.hpp"
#include "core/text/text_variables.hpp"
#include "core/util/color_ext.hpp"
#include "engine/render/canvas.hpp"
#include "engine/text/label.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game::AmuletMenu {

using Bonus = AmuletInfo::BonusEffectType;

void effectBonusText::UpdateDisplay(UpdateType type, const AmuletInfo& amulet,
                                    const StageCells& /*cells*/) {
  if (type == UpdateType::OnPurify) SetVisible(true);
  if (type == UpdateType::OnOpen) ShowBonusOf(amulet);
  // This return comes after the two steps above, because an amulet without a bonus still needs its
  // own text shown.
  if (amulet.bonusEffectType == Bonus::None) return;

  const int powered = amulet.GetActiveEffectTileCount();
  // A totem has no partial strength: it stays faint until the active tiles reach the maximum,
  // while an enchantment is at full alpha from the first one.
  const bool totemAwake =
      amulet.bonusEffectType == Bonus::Totem && powered == AmuletInfo::kMaxEffectTiles;
  if (amulet.bonusEffectType == Bonus::Totem) {
    totemText->SetAlpha(totemAwake ? 1 : FadeVal);
  } else {
    // With no active tile the text previews the value for one, at the faint alpha. With two it
    // gives the value for two.
    enchaText->Variable<EnchantVar>("Value")->Set(amulet.effectTileBonusIndex,
                                                  std::max(1, powered));
    enchaText->SetAlpha(powered > 0 ? 1 : FadeVal);
  }

  if (powered > 0) TutorialManager::PlayTutorial(TutorialName::AmuletManySetBonus, 1);
  if (totemAwake && type == UpdateType::OnSetOre &&
      TutorialManager::TutorialPlayed(TutorialName::TotemLevel)) {
    TutorialManager::PlayTutorial(TutorialName::AmuletTotemEffect, 1);
  }
}

void effectBonusText::ShowBonusOf(const AmuletInfo& amulet) {
  enchaText->GetNode().SetActive(amulet.bonusEffectType == Bonus::Enchant);
  totemText->GetNode().SetActive(amulet.bonusEffectType == Bonus::Totem);
  noBonusText->GetNode().SetActive(amulet.bonusEffectType == Bonus::None);
  // The material is a copy, so the new colours take effect only when it is set again below.
  TextMaterial glow = enchaText->FontMaterial();
  glow.underlayColor = amulet.GetBonusEffectColor();
  glow.outlineColor = ColorExt::ToDark(glow.underlayColor, 0.3f);
  enchaText->SetFontMaterial(glow);
  if (amulet.bonusEffectType == Bonus::Totem) {
    totemText->SetText(TotemDataList::Get(amulet.effectTileBonusIndex)->TotemName());
  }
  SetVisible(amulet.curseState != AmuletInfo::CurseState::Curse);
}

void effectBonusText::SetVisible(bool visible) {
  cGroup->SetAlpha(visible ? 1 : 0);
  // The name is a link, which would give a hidden bonus away.
  cGroup->blocksRaycasts = visible;
}

}  // namespace game::AmuletMenu
