/*
 * Animates the pages about switching sets and about duplicate enchants, and fills in the list of
 * example enchants. Each CreateSeq starts with its base version and appends steps to `seq`, while
 * ResetValueMethod restores the texts, sprites and selection that those steps change. The roll
 * pages share a lunge and AddRoll, and differ in what follows the rolls. The nodes, colours and
 * sprites are public fields that the drawing code fills in before a loop can run.
 */
#include "tutorial/pages/equipment/equipment_pages.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/text/text_variables.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game::TutorialContents {

void switchEquip0::CreateSeq() {
  windowBase::CreateSeq();
  for (size_t set = 0; set < gimloColors.size(); ++set)
    gimloSlotImages[set]->SetColor(gimloColors[set]);
  // Set 1 comes first because ResetValueMethod selects set 0; ending on 0 lets the loop close
  // where it began.
  for (const size_t set : {1, 0}) {
    FingerAnim(tapImage, 1, 1,
               [this, set] { DelayedCall(*this, 0.1f, [this, set] { Select(set); }).Unscaled(); });
  }
}

void switchEquip0::ResetValueMethod() {
  ResetFinger(tapImage);
  Select(0);
}

void switchEquip0::Select(size_t set) {
  gimloSlotRTMs[set]->SetScale(1);
  // `1 - set` names the other slot only while there are two, so `set` must be 0 or 1. Selecting 1
  // scales slot 1 to 1 and slot 0 to 0.8.
  gimloSlotRTMs[1 - set]->SetScale(0.8f);
  gimloImage->SetColor(gimloColors[set]);
}

void enchantDuplicate0::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  for (const Ref<Node>& text : textRTMs)
    seq.Append(TweenMethod::DoBeat(text, 0.7f, 0.3f)).Wait(0.15f);
  seq.Wait(1);
}

void enchantDuplicate1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  for (int i = 0; i < std::ssize(enchantTexts); ++i) {
    // Each copy counts on from the total before it: 220 to 250 for the first, then 250 to 280.
    const int from = StatsStartValue + i * kBonus;
    seq.Append(ScaleTo(enchantTexts[i], 1, 0.4f))
        .Append(ScaleTo(plusTexts[i], 1, 0.7f).Eased(Ease::OutBack))
        .Join(FadeTo(plusTexts[i], 1, 0.4f))
        .Append(CountTo(*this, from, from + kBonus, 0.9f,
                        [this](int value) { statsText->SetText(std::to_string(value)); }))
        .Wait(0.6f);
  }
  seq.Wait(1.5f);
}

void enchantDuplicate1::ResetValueMethod() { statsText->SetText(std::to_string(StatsStartValue)); }

void EnchantRollPage::CreateSeq() {
  windowBase::CreateSeq();
  // Relative, so the hero moves 35 to the left of wherever the page has drawn it.
  seq.Wait(1).Append(MoveXTo(gimloRTM, -kLunge, 0.6f).Eased(Ease::OutBack).Relative()).Wait(0.4f);
}

void EnchantRollPage::AddRoll(Node& enchant) {
  // The copy's first child must be its outcome image; Require is asked for an Image on that very
  // node.
  Image& outcome = enchant.Child(0).Require<Image>();
  seq.Append(TweenMethod::DoBeat(enchant, 1.3f, 0.5f))
      .Append(ScaleTo(outcome, 1, 0.5f).Eased(Ease::OutBack))
      .Join(FadeTo(outcome, 1, 0.3f));
}

void enchantDuplicate2::CreateSeq() {
  EnchantRollPage::CreateSeq();
  for (const Ref<Node>& enchant : enchaRTMs) {
    AddRoll(*enchant);
    seq.Wait(0.5f);
  }
  seq.Call([this] { lockImg->SetSprite(lockSprite1); })
      .Append(MoveXTo(gimloRTM, kLunge, 0.6f).Relative())
      .Join(ScaleTo(lockImg, 0, 0.4f).Eased(Ease::InBack).Delayed(0.5f));
  for (const Sprite& frame :
       CommonData::Entity().GetTreasureBoxAnimSprites(BoxRank::Gold).sprites) {
    // The frame is captured by value, since the callback runs long after this loop variable is
    // gone.
    seq.Call([this, frame] { boxImg->SetSprite(frame); }).Wait(0.1f);
  }
  seq.Wait(2);
}

void enchantDuplicate2::ResetValueMethod() {
  boxImg->SetSprite(CommonData::Entity().GetTreasureBoxSprite(BoxRank::Gold));
  lockImg->SetSprite(lockSprite0);
}

void enchantDuplicate3::CreateSeq() {
  EnchantRollPage::CreateSeq();
  for (size_t i = 0; i < enchaRTMs.size(); ++i) {
    AddRoll(*enchaRTMs[i]);
    // Rolls 1 and 2 are the successful ones and light torches 0 and 1, hence `i - 1`. A further
    // index here would need a larger torchRTMs.
    if (i == 1 || i == 2)
      seq.Wait(0.3f).Append(ScaleTo(torchRTMs[i - 1], 1, 0.4f).Eased(Ease::OutBack));
    seq.Wait(0.65f);
  }
  seq.Wait(2);
}

void enchantDuplicateEG::OnFirstFrame() {
  const auto names = std::make_shared<EnchantListVar>();
  names->betweenStr = Localize("Tutorial", "ExampleSeparator");
  for (const EnchantData* enchant : enchantDatas) {
    // The two lists run in parallel: every ID needs a level at the same index, and examples are
    // given level 1.
    names->enchaIDList.push_back(enchant->DataID);
    names->enchaLvList.push_back(1);
  }
  GetNode().Require<Label>().SetText(LocString("Tutorial", "Examples").With("Value", names));
}

}  // namespace game::TutorialContents
