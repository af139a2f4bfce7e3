/*
 * Drives the moving and late-filled parts of the pages about enchants. The drawing functions
 * create the nodes and set the public references; these components then fill in texts on the first
 * frame or build a loop in CreateSeq. In gimloSmithEnchant2 the main sequence melts one ore after
 * another and calls RollEnchant, which may restart a second sequence for the sparks and add a line
 * of text.
 */
#include "tutorial/pages/smith/enchant_pages.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "tutorial/pages/parts/table_parts.hpp"

namespace game::TutorialContents {
namespace {

constexpr int kEnchantPercent = 80;

}  // namespace

void gimloSmithEnchant1::OnFirstFrame() {
  EventTriggerMethod::SetEvent(enchantSlotImg->GetNode(), PointerEventKind::Down,
                               Action([this] { notNowOb->SetActive(true); }));
}

void gimloSmithEnchant2::OnDisable() {
  windowBase::OnDisable();
  // This tween is separate from `seq`, so it is paused here by itself.
  particleSeq_.Pause();
}

void gimloSmithEnchant2::CreateSeq() {
  // Stays paused until RollEnchant restarts it. The particles are all inserted at 0, so they
  // twinkle together.
  particleSeq_ = Sequence(*this).Pause().Kept().Unscaled();
  for (Node* particle : enchaParticleParent->Children()) {
    particleSeq_.Insert(0, ScaleTo(particle, 1, 0.3f).Yoyo());
  }

  windowBase::CreateSeq();
  for (Node* ore : oreParent->Children()) {
    seq.Wait(1)
        .Append(MoveTo(ore, {}, 0.6f))
        .Append(ScaleTo(ore, 0, 0.5f).Eased(Ease::InBack))
        .Call([this, sprite = ore->Require<Image>().GetSprite()] { RollEnchant(sprite); })
        .Append(ScaleTo(gimloCaseRTM, 1.15f, 0.2f).Yoyo());
  }
  seq.Wait(2);
}

void gimloSmithEnchant2::ResetValueMethod() {
  enchantText->SetText("");
  particleSeq_.Rewind();
}

void gimloSmithEnchant2::RollEnchant(const Sprite& oreSprite) {
  RandomStream& random = Random::Cosmetic();
  // A draw above 80 ends here: the ore leaves no line and no sparks, though the case still swells,
  // as that step belongs to the main sequence.
  if (random.Int(1, 101) > kEnchantPercent) return;
  for (Node* particle : enchaParticleParent->Children()) {
    const auto side = static_cast<float>(random.Int(80, 200));
    particle->SetRotation(static_cast<float>(random.Int(0, 360))).SetSize({side, side});
  }
  particleSeq_.Restart();
  SetEnchantText(oreSprite);
}

void gimloSmithEnchant2::SetEnchantText(const Sprite& oreSprite) {
  // Needs an entry for each ore's sprite, which DrawMelting adds beside the picture.
  const auto entry = std::ranges::find(oreEnchantDatas, oreSprite, &OreEnchantData::oreSprite);
  std::string text = enchantText->Text();
  if (!text.empty()) text += '\n';
  enchantText->SetText(text + entry->enchantData->GetEnchantName(1, true, true));
}

void enchantGroup0::OnFirstFrame() {
  for (size_t i = 0; i < oreDatas.size(); ++i) {
    oreImgs[i]->SetSprite(oreDatas[i]->oreSprite);
    groupTexts[i]->SetText(oreDatas[i]->oreGroup->GetLocString_Name());
  }
}

void enchantGroup2::OnFirstFrame() {
  for (int lv = 1; lv <= std::ssize(enchantTexts); ++lv) {
    enchantTexts[lv - 1]->SetText(LocString("Tutorial", "OreDamage")
                                      .With("Name", LinkedEnchantName(*enchantData, lv))
                                      .With("Value", enchantData->GetLvValue(lv)));
  }
}

}  // namespace game::TutorialContents
