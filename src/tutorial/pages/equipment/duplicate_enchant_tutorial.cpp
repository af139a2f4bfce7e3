/*
 * Draws the four pages on what happens when one enchant is present more than once: two copies,
 * their sum, several chances and several effects. Each page builds its pictures, adds a loop
 * component to the root and gives it the nodes to animate. What a loop reveals is drawn here at
 * scale 0, so the start state set here and the tweens in the loop have to match. Examples adds a
 * strip of enchant names at the foot of three pages.
 */
#include <fmt/format.h>

#include "tutorial/pages/equipment/equipment_pages.hpp"
#include "tutorial/pages/equipment/equipment_tutorials.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr float kRollsHeight = 540;
constexpr float kSceneY = 50;

/// A line at the foot of the illustration.
void Examples(Node& art, const std::vector<std::string_view>& labels) {
  Node& strip = kit::Plate(art, "examples", kit::BottomBand(12, 92, 14), "ui/card").GetNode();
  Label& text = kit::Text(strip, "text", kit::Fill(20, 0, 20, 8), {}, kit::kBody.Size(36));
  // Has to sit on the label's own node, where the component looks for the Label it fills on its
  // first frame. The label is therefore created without text.
  auto& examples = text.GetNode().Add<enchantDuplicateEG>();
  for (const std::string_view label : labels) examples.enchantDatas.push_back(EnchantNamed(label));
}

/// The hero, and beside it one copy of the enchant for each outcome.
void DrawRolls(Node& art, EnchantRollPage& loop, std::string_view enchant,
               const std::vector<bool>& outcomes) {
  // Leaves a gap of 6 between copies, which are 92 high.
  constexpr float kPitch = 98;
  Underground(art);
  loop.gimloRTM = Digger(art, Direction::Left, {-90, kSceneY}, 160);
  // Centres the column on kSceneY. Three outcomes start at 50 + 98 * 2 / 2 = 148 and go on to 50
  // and -48; four run from 197 down to -97.
  float y = kSceneY + kPitch * (outcomes.size() - 1) / 2;
  for (const bool success : outcomes) {
    Node& copy = Tile(art, {215, y}, {310, 92});
    // Drawn before the name, because EnchantRollPage::AddRoll takes child 0 of the copy as its
    // outcome. It starts invisible and without size, and AddRoll brings both up to 1.
    Icon(copy, success ? "icons/check" : "icons/cross", {115, 4}, 76)
        .SetAlpha(0)
        .GetNode()
        .SetScale(0);
    EnchantName(copy, enchant, {-35, 6}, 1, 210);
    loop.enchaRTMs.emplace_back(copy);
    y -= kPitch;
  }
}

void DrawTwoCopies(const TutorialPage& page) {
  Planks(page.art);
  const auto nameOnCard = [&](Color color, float x) -> Node& {
    return EnchantName(GimloCard(page.art, color, {x, 0}, {}, 300), "DigPowerUp", {0, -58})
        .GetNode();
  };
  page.root.Add<enchantDuplicate0>().textRTMs = {nameOnCard(kCopperBlade, -220),
                                                 nameOnCard(kJadeBlade, 220)};
  Icon(page.art, "icons/plus", {0, 0}, 80);
}

void DrawAddingUp(const TutorialPage& page) {
  Planks(page.art);
  Node& card = Tile(page.art, {0, 50}, {780, 340});
  auto& loop = page.root.Add<enchantDuplicate1>();
  for (size_t i = 0; i < loop.enchantTexts.size(); ++i) {
    const float y = i == 0 ? 110 : 40;
    loop.enchantTexts[i] = EnchantName(card, "OreCrusher", {-140, y}, 1, 380);
    loop.enchantTexts[i]->GetNode().SetScale(0);
    // The text comes from kBonus, the same constant by which the loop raises the total, so the
    // label and the count agree.
    loop.plusTexts[i] =
        Note(card, fmt::format("+{}%", enchantDuplicate1::kBonus), {200, y}, 220, 48);
    loop.plusTexts[i]->SetColor(kit::kGreenDark).SetAlpha(0).GetNode().SetScale(0);
  }
  Tile(card, {0, -15}, {700, 8}, "ui/divider");
  Note(card, Word("DamageToOre"), {-140, -85}, 400);
  // Left empty for the loop, which writes 220 on reset and counts up to 280. The percent sign is a
  // separate note, so the loop can replace the number alone.
  loop.statsText = Note(card, {}, {180, -82}, 190, 72);
  Note(card, "%", {295, -88}, 60, 48);
  Examples(page.art, {"DigPowerUp", "OreCrusher"});
}

void DrawSeveralChances(const TutorialPage& page) {
  auto& loop = page.root.Add<enchantDuplicate2>();
  // The success comes last because the loop opens the lock straight after the final roll.
  DrawRolls(page.art, loop, "LockPick", {false, false, true});
  loop.boxImg = Icon(page.art, "blocks/box_gold_0", {-300, kSceneY}, 170);
  loop.lockImg = Icon(page.art, "icons/lock", {-300, kSceneY - 15}, 90);
  // Keeps the closed lock, which the loop puts back on reset after having swapped in lockSprite1.
  loop.lockSprite0 = loop.lockImg->GetSprite();
  loop.lockSprite1 = Sprite::Load("icons/lock_open");
  Examples(page.art, {"LockPick"});
}

void DrawSeveralEffects(const TutorialPage& page) {
  auto& loop = page.root.Add<enchantDuplicate3>();
  // The successes at indexes 1 and 2 must match enchantDuplicate3::CreateSeq, which raises a torch
  // after just those two rolls. Changing the outcomes here alone would leave the ticks and the
  // torches out of step.
  DrawRolls(page.art, loop, "Scout", {false, true, true, false});
  Icon(page.art, "blocks/normal_05", {-300, kSceneY}, 160);
  loop.torchRTMs = {Icon(page.art, "props/torch_0", {-170, 195}).GetNode().SetScale(0),
                    Icon(page.art, "props/torch_1", {-50, 195}).GetNode().SetScale(0)};
  Examples(page.art, {"Scout", "LuckyOre", "CriticalSpeed"});
}

}  // namespace

void AddDuplicateEnchantTutorial(TutorialBook& book) {
  book.Add(TutorialName::EnchantDuplicate, {{360, DrawTwoCopies},
                                            {490, DrawAddingUp},
                                            {kRollsHeight, DrawSeveralChances},
                                            {kRollsHeight, DrawSeveralEffects}});
}

}  // namespace game
