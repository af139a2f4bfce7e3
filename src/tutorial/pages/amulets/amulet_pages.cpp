/*
 * Scripts the motion of the amulet pages. Each CreateSeq first runs the base version and then
 * appends its steps to seq; the nodes and pictures it moves must have been assigned by the code
 * that draws the page. Two pages also look at the player's own state and swap in real items where
 * there are any.
 */
#include "tutorial/pages/amulets/amulet_pages.hpp"

#include <fmt/format.h>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/text/text_variables.hpp"
#include "core/util/enum_method.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/amulet_info.hpp"

namespace game::TutorialContents {

Tween amuletOreMat0::Beat(Node& target) const { return TweenMethod::DoBeat(target, 1.15f, 0.4f); }

Tween amuletOreMat1::Beat(Node& target) const { return TweenMethod::DoBeat(target, 1.2f, 0.5f); }

void amuletOreMat0::CreateSeq() {
  windowBase::CreateSeq();
  // The targets pulse one after another, each after 0.4 seconds of rest. Beat is virtual, so a
  // subclass changes the pulse and keeps this timing.
  for (const Ref<Node>& target : animTMs) seq.Wait(0.4f).Append(Beat(*target));
  seq.Wait(1.9f);
}

void amuletOreMat2::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(0.4f);
  for (size_t i = 0; i < animTMs.size(); ++i) {
    seq.Append(TweenMethod::DoBeat(animTMs[i], 1.2f, 0.5f))
        .Wait(0.2f)
        .Call([this, i] { ShowStat(i); })
        .Append(TweenMethod::DoBeat(staText, 1.35f, 0.7f))
        .Wait(1.2f);
  }
  seq.Wait(1.5f);
}

void amuletOreMat2::ShowStat(size_t index) {
  // The name of the stat must also be the name of a sprite. at() throws if there are fewer stats
  // than ores.
  staText->SetText(fmt::format("<sprite name={}>", EnumMethod::Name(stats.at(index))));
}

void amuletOreMat3::CreateSeq() {
  windowBase::CreateSeq();
  // The empty last wait gives the Joins a step to attach to, so the others pulse together after
  // the 0.2 seconds and not during them.
  seq.Wait(0.4f).Append(TweenMethod::DoBeat(anim0TM, 1.2f, 0.5f)).Wait(0.2f).Wait(0);
  for (const Ref<Node>& target : anim1TMs) seq.Join(TweenMethod::DoBeat(target, 1.25f, 0.9f));
  seq.Wait(1.2f);
}

void amuletSelectCase2::CreateSeq() {
  windowBase::CreateSeq();
  if (GeneralBagAmulet::GetContentsSum() > 0) ShowFirstAmulet();
  seq.Wait(1).Append(TweenMethod::DoBeat(oreImgs.at(0)->GetNode().Parent(), 1.1f, 0.7f));
}

void amuletSelectCase2::ShowFirstAmulet() {
  const AmuletPtr amulet = GeneralBagAmulet::GetInfo(0);
  const std::vector<int>& materials = amulet->materialOresIDList;
  for (size_t i = 0; i < oreImgs.size(); ++i) {
    // With three materials and five slots, the last two slots are hidden, and their materials are
    // never looked up.
    oreImgs[i]->GetNode().SetActive(i < materials.size());
    if (i < materials.size()) oreImgs[i]->SetSprite(OreDataList::Get(materials[i])->oreSprite);
  }
  // The faces are read at the cells of gridImgs, so they must cover that grid.
  const Array2D<Sprite> faces = amulet->GetCaseGridImgs();
  for (Cell cell : gridImgs.Cells()) gridImgs[cell]->SetSprite(faces[cell]);
}

void amuletGetNew0::CreateSeq() {
  windowBase::CreateSeq();
  for (const OreAmuletData* look : oreAmuletDatas) {
    // Each look stays for one bob of 2.4 seconds. The last one is still up when the hero comes.
    seq.Call([this, look] { ShowLook(*look); });
    seq.Append(MoveYTo(animRTM, 25, 1.2f)).Append(MoveYTo(animRTM, 15, 1.2f));
  }
  seq.Append(MoveXTo(playerTM, 100, 0.4f).Delayed(0.3f))
      .Append(ScaleTo(amuImg, 0, 0.001f).Delayed(0.1f))
      .Join(ScaleTo(pedestal, 0, 0.001f))
      .Append(ScaleTo(getAmuRTM, 1, 0.4f).Eased(Ease::OutBack))
      .Join(MoveAlong(getAmuRTM, {{-91, 22}, {-151, -40}}, 0.5f, PathType::CatmullRom))
      .Wait(1.5f);
}

void amuletGetNew0::ShowLook(const OreAmuletData& look) {
  Node& picture = amuImg->SetSprite(look.yokoSkinSprite).GetNode();
  // Set for each look, since the centre depends on the look.
  picture.SetPosition(look.GetCenterPos(picture));
}

void amuletTotemEffect0::OnFirstFrame() {
  for (int id = 0; id < TotemDataList::Entity().DataSum(); ++id) {
    const TotemData* totem = TotemDataList::Get(id);
    // Level 0 is passed over. If every totem is at 0, the loop ends and the page keeps what it was
    // drawn with.
    if (totem->GetCurrentLv() == 0) continue;
    for (const Ref<Image>& img : totemImgs) img->SetSprite(totem->headSprite);
    enchaLocStrEvent->Variable<EnchantVar>("Value")->Index = totem->bonusEnchant->DataID;
    enchaLocStrEvent->Refresh();
    return;
  }
}

}  // namespace game::TutorialContents
