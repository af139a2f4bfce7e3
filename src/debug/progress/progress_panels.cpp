/*
 * Lets a tester change saved progress from input fields and buttons: ore blessings and counts, ore
 * tree cases, unlocked enchants and totems. The value and unlock panels share one pattern: a
 * finished edit only previews the target by name, and a button press reads the fields again and
 * writes to the save data. In both, a number that is no valid id stands for all records, whereas a
 * text that is no number changes nothing.
 */
#include "debug/progress/progress_panels.hpp"

#include <fmt/format.h>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/node_ext.hpp"
#include "debug/number_text.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_input.hpp"
#include "player/player_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {
namespace {

constexpr auto kAllRecords = "すべて";
constexpr Cell kGroundBottom{0, -998};
constexpr Cell kRuinBottom{0, -500};
constexpr int kFewestCells = 9;
constexpr int kMostCells = 21;
constexpr int kUnlockedTotemCount = 999;

// Empty text, a leading plus sign or a number too large for an int gives nothing; "-1" is a
// number.
std::optional<int> NumberIn(const Ref<TextInput>& input) { return ParseNumber<int>(input->Text()); }

// Id 0 is not an ore, so entering 0 addresses all records.
bool IsOre(int id) { return id >= 1 && id < OreDataList::Entity().DataSum(); }

/// Through the bag, so that the presets follow.
void DeleteCase(int index) {
  // Compared before the removal, while the index still leads to this case. An equipped case is
  // taken off first, so that the player does not go on wearing one that the bag no longer holds.
  if (GeneralBagOreTreeCase::GetCase(index) == OreTreeCaseSetInfo::GetEquippedCase()) {
    OreTreeCaseSetInfo::Unequip();
    playerEquipInfo::Entity().SetEquip(false);
  }
  GeneralBagOreTreeCase::DeleteCase(index);
}

void RelockOreTree() {
  SaveDataGeneral& general = *SaveManager::saveDataGeneral;
  general.oreTreeUnlocked = false;
  // From the last to the first, so that a removal does not shift the cases still to come: with
  // three cases the indices are 2, 1, 0.
  for (int i = GeneralBagOreTreeCase::GetContentsSum() - 1; i >= 0; --i) DeleteCase(i);
  std::vector<bool>& played = general.TutorialPlayed;
  // Clears the flags from `OreTreeFirstIntro` to the end and keeps the earlier ones, so the order
  // of `TutorialName` decides which tutorials play again.
  std::fill(played.begin() + static_cast<int>(TutorialName::OreTreeFirstIntro), played.end(),
            false);
  std::ranges::fill(general.oreBlessLvs, 0);
}

void WarpToBottom() {
  const bool ruin = StageManager::ActiveStageMode() == StageMode::Ruin;
  PlayerManager::Entity().WarpPlayer(ruin ? kRuinBottom : kGroundBottom);
}

}  // namespace

void oreTreeDebugWindow::OnFirstFrame() {
  // Only child 0 is switched; this node itself stays active.
  switchButton->clicked.Subscribe(this,
                                  [this] { SceneObjectExt::SwitchActive(GetNode().Child(0)); });
  backGroundButton->clicked.Subscribe(this, [this] { img->SetEnabled(!img->IsEnabled()); });
  oretreelockButton->clicked.Subscribe(this, RelockOreTree);
  warpButton->clicked.Subscribe(this, WarpToBottom);
}

void OreValuePanel::OnFirstFrame() {
  for (const Ref<TextInput>& input : {idInputField, valueInputField}) {
    input->editEnded.Subscribe(this, [this](const std::string&) { SetText(); });
  }
  button->clicked.Subscribe(this, &OreValuePanel::SetValue);
}

void OreValuePanel::SetText() {
  const std::optional<int> id = NumberIn(idInputField);
  const std::optional<int> value = NumberIn(valueInputField);
  // The same conditions as in `SetValue`, so the text announces what a press would do. Both fields
  // must hold a number, hence the error text while one is still empty.
  if (id && value && Accepts(*value)) {
    text->SetText(
        Describe(IsOre(*id) ? OreDataList::Get(*id)->JapaneseName() : kAllRecords, *value));
  } else {
    text->SetText("エラー");
  }
}

void OreValuePanel::SetValue() {
  const std::optional<int> id = NumberIn(idInputField);
  const std::optional<int> value = NumberIn(valueInputField);
  if (!id || !value || !Accepts(*value)) return SoundManager::PlayCancel();
  SoundManager::PlayButton();
  if (IsOre(*id)) {
    // `Values` returns a reference into the save data, so this writes there directly; `at` throws
    // if the saved list is shorter than the ore list.
    Values().at(*id) = *value;
  } else {
    std::ranges::fill(Values(), *value);
  }
}

std::vector<int>& oreTreeDebugBless::Values() const {
  return SaveManager::saveDataGeneral->oreBlessLvs;
}

std::string oreTreeDebugBless::Describe(const std::string& name, int value) const {
  return fmt::format("{}の加護をレベル{}に設定", name, value);
}

std::vector<int>& oreTreeDebugOre::Values() const { return SaveManager::saveDataBag->OreCounts; }

std::string oreTreeDebugOre::Describe(const std::string& name, int value) const {
  return fmt::format("{}を{}に設定", name, value);
}

std::optional<int> oreTreeCaseDebug::Count() const { return NumberIn(countInput); }

void oreTreeCaseDebug::OnFirstFrame() {
  addButton->clicked.Subscribe(this, &oreTreeCaseDebug::AddCases);
  deleteButton->clicked.Subscribe(this, &oreTreeCaseDebug::DeleteCases);
}

void oreTreeCaseDebug::OnUpdate() {
  // Asked anew on every frame, so changes made outside this panel show as well.
  countText->SetText(fmt::format("{}個", GeneralBagOreTreeCase::GetContentsSum()));
}

void oreTreeCaseDebug::AddCases() {
  SoundManager::PlayButton();
  // No number, zero or a negative one adds no case.
  for (int left = Count().value_or(0); left > 0; --left) {
    GeneralBagOreTreeCase::AddCase(
        OreTreeCaseCreator::CreateOreTreeCase(Random::Int(kFewestCells, kMostCells + 1)));
  }
}

void oreTreeCaseDebug::DeleteCases() {
  const std::optional<int> count = Count();
  if (!count) return;
  for (int i = 0; i < *count; ++i) {
    // With 3 cases and a count of 5, three are deleted and the loop ends here, before a case is
    // asked of an empty bag.
    if (GeneralBagOreTreeCase::GetContentsSum() == 0) return;
    DeleteCase(0);
  }
  SoundManager::PlayButton();
}

void UnlockPanel::OnFirstFrame() {
  idInputField->editEnded.Subscribe(this, [this](const std::string&) { ShowName(); });
  trueButton->clicked.Subscribe(this, [this] { Apply(true); });
  falseButton->clicked.Subscribe(this, [this] { Apply(false); });
}

void UnlockPanel::ShowName() {
  // A text that is no number leaves the last name standing.
  if (const std::optional<int> id = NumberIn(idInputField)) {
    nametext->SetText(IsRecord(*id) ? NameOf(*id) : kAllRecords);
  }
}

void UnlockPanel::Apply(bool met) {
  SoundManager::PlayButton();
  const std::optional<int> id = NumberIn(idInputField);
  if (!id) return;
  if (IsRecord(*id)) return Mark(*id, met);
  // Reached with a number that is not a record, such as one past the end; it marks ids 0 to
  // `RecordCount() - 1`.
  for (int each = 0; each < RecordCount(); ++each) Mark(each, met);
}

int oreTreeCaseUnlockEnchant::RecordCount() const { return EnchantDataList::Entity().DataSum(); }

std::string oreTreeCaseUnlockEnchant::NameOf(int id) const {
  return EnchantDataList::Get(id)->JapaneseName();
}

void oreTreeCaseUnlockEnchant::Mark(int id, bool met) const {
  SaveManager::saveDataStatistics->EnchantUsedStatistics.at(id) = met;
}

int oreTreeCaseUnlockTotem::RecordCount() const { return TotemDataList::Entity().DataSum(); }

std::string oreTreeCaseUnlockTotem::NameOf(int id) const {
  return TotemDataList::Get(id)->JapaneseName();
}

void oreTreeCaseUnlockTotem::Mark(int id, bool met) const {
  // Totems have a count instead of a flag, so locking one sets it to 0 and loses the number held
  // before.
  SaveManager::saveDataRuin->totemCounts.at(id) = met ? kUnlockedTotemCount : 0;
}

}  // namespace game
