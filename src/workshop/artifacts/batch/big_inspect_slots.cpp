/*
 * Fills the rows of a batch's result list, each SetInfo turning one result into texts and
 * pictures. Parts that only some results need, such as the enchant line, are switched on when they
 * apply. Nothing here switches them off again, so each result needs a freshly made row.
 */
#include "workshop/artifacts/batch/big_inspect_slots.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/text_variables.hpp"
#include "core/util/enum_method.hpp"
#include "core/util/graphic_ext.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

// Shared by the coin count and the beat of its label, so that both end together.
constexpr float kCountTime = 1.5f;

// Builds a line from a sprite tag named after the stat, the part's value at this level and the
// unit.
LocString ShortStat(const HaniwaDataBase& part, int level) {
  const auto stat = HaniwaDataBase::ConvertHaniwaStatsToDataStats(part.statsType);
  const int value = part.GetStatsValue(level);
  LocString line = LocString("Building_ArtifactOpen", "ShortStat")
                       .With("Icon", fmt::format("<sprite name={}>", EnumMethod::Name(stat)))
                       .With("Value", value);
  // The long units are plurals.
  if (value == 1) return line.With("Unit", std::make_shared<StatUnitMiniVar>(stat));
  // Reached for each value but 1, so 0 takes the long unit as well.
  return line.With("Unit", DataStatsClass::GetLocString_StatsUnit(stat));
}

void ShowEnchant(Label& line, const EnchantStats& enchant) {
  line.SetVariable("Value", enchant.GetLocVar_Enchant(true)).GetNode().SetActive(true);
}

}  // namespace

void bigInspectSlot_haniwa::SetInfo(const HaniwaPtr& haniwa) {
  picture->SetDisplay(*haniwa);
  lvText->SetText(std::to_string(haniwa->baseLv));
  stat0Text->SetText(ShortStat(*haniwa->HeadData(), haniwa->baseLv));
  stat1Text->SetText(ShortStat(*haniwa->BodyData(), haniwa->baseLv));
  // Without a bonus enchant the line is left as it was built.
  if (haniwa->hasBEn) ShowEnchant(*enchaLocStrEvent, haniwa->bEn);
}

void bigInspectSlot_totem::SetInfo(const TotemAnimInfo& info) {
  totemImg->SetSprite(info.totemData->headSprite);
  nameText->SetText(info.totemData->TotemName());
  // Here animValue is a number of copies, while bigInspectSlot_unlockTotem reads the same field as
  // a level.
  countText->SetText(fmt::format("×{}", info.animValue));
}

void bigInspectSlot_unlockTotem::SetInfo(const TotemAnimInfo& info) {
  const auto [totem, level] = info;
  nameText->SetText(totem->TotemName());
  // There are three titles, so levels from 2 upwards share the last: level 0 takes entry 0, level
  // 1 entry 1, and level 3 is cut to entry 2.
  newText->SetText(titelLocStrs.at(std::min(level, 2)));
  // The enchant decides the layout: a level that has one shows the picture, the rank icon and the
  // bonus, and a level without one shows the text of the totem's effect instead.
  if (const auto enchant = TotemData::CreateEnchantStatsByLv(totem, level)) {
    ImageExt::ActivateAndSetSprite(*totemImg, totem->headSprite);
    ImageExt::ActivateAndSetSprite(*rankImg, CommonData::Entity().totemLvIconSprites.at(level));
    ShowEnchant(*enchaLocStrEvent, *enchant);
  } else {
    detailText->SetText(totem->GetLocString_EffectDetail()).GetNode().SetActive(true);
  }
}

void bigInspectSlot_ruinCoin::SetInfo(const int& count) {
  // Covers the 0.2 s before the count starts, when the label would otherwise still hold its old
  // text.
  Show(0);
  CountTo(*this, 0, count, kCountTime, [this](int value) { Show(value); })
      .Delayed(0.2f)
      .OnStart([this] { TweenMethod::DoBeat(countText, 1.2f, kCountTime); })
      .OnComplete([this] { SoundManager::PlayOneShot(endSound); });
}

void bigInspectSlot_ruinCoin::Show(int count) {
  countText->SetText(fmt::format("<sprite name=ruinCoin>×{}", count));
}

}  // namespace game
