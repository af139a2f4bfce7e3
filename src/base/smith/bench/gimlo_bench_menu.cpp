/*
 * Runs the flow common to both benches: pressing a slot opens the chooser with a request from the
 * derived menu, the choice goes back into the slot, and the bench is evaluated again. The slots
 * hold the state of the bench, and Materials() reads them anew whenever it is needed. Evaluate()
 * decides alone whether the button works: an empty text enables it, another text is shown as the
 * reason. Combine() then improves the root and deletes the materials from the bag.
 */
#include "base/smith/bench/gimlo_bench_menu.hpp"

#include <algorithm>

#include "base/smith/smith_texts.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "menu/lists/item_lists.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

constexpr Color kLockedSlot = Color::Hex(0xa0a0a0);

}  // namespace

void GimloBenchSlot::SetGimlo(GimloPtr gimlo) {
  gimloInfo_ = std::move(gimlo);
  if (gimloInfo_) gimloImage->SetDisplay(*gimloInfo_);
  gimloImage->GetNode().SetActive(gimloInfo_ != nullptr);
  emptyText->GetNode().SetActive(gimloInfo_ == nullptr);
}

// Hides the "empty" text by alpha, while SetGimlo switches its node, so the two settings do not
// overwrite each other. A gimlo already in the slot stays there.
void GimloBenchSlot::SetInteractable(bool interactable) {
  interactable_ = interactable;
  slotImage->SetColor(interactable ? kWhite : kLockedSlot);
  emptyText->SetAlpha(interactable ? 1 : 0);
}

void GimloBenchSlot::OnPointerDown(const PointerEvent& /*event*/) {
  if (interactable_) OnPressListener.Raise();
}

void GimloBenchChooser::OnCreate() {
  decideButton->OnClickListener.Subscribe(this, &GimloBenchChooser::OnClickDecide);
}

void GimloBenchChooser::OpenMenu(Request request) {
  // Stored first because UpdateDecideButton reads it, both below and as the list's callback.
  request_ = std::move(request);
  menu->Manager().ChangeBackButtonAction([this] { CloseMenu(); });
  homeWindow->SetActive(false);
  GetNode().SetActive(true);
  const Action update = [this] { UpdateDecideButton(); };
  bagGimloList->OpenList(*listParent, update, update, request_.resetPos, request_.inListConditions);
  UpdateDecideButton();
}

// The back button comes straight here without calling `select`, so the slot keeps what it had.
void GimloBenchChooser::CloseMenu() {
  bagGimloList->CloseList();
  menu->TakeBackButton();
  GetNode().SetActive(false);
  homeWindow->SetActive(true);
}

// With a selection the button reads "decide" and may be blocked by `checkDecide`. Without one it
// reads "remove", and is hidden if the slot has nothing to remove.
void GimloBenchChooser::UpdateDecideButton() {
  const GimloPtr selected = bagGimloList->GetSelectedInfo();
  decideLabel->SetText(selected ? decideLocString : removeLocString);
  decideButton->GetNode().SetActive(selected || request_.currentSetted);
  decideButton->SetInteractable(!selected || !request_.checkDecide ||
                                request_.checkDecide(*selected));
}

void GimloBenchChooser::OnClickDecide() {
  // The selection is read before CloseMenu closes the list.
  request_.select(bagGimloList->GetSelectedInfo());
  CloseMenu();
}

void GimloBenchMenu::InitSet(buildingMenu_Smith& menu) {
  smithMenuBase::InitSet(menu);
  root->OnPressListener.Subscribe(this, [this] { OnClickSlot(*root); });
  for (const auto& slot : matSlots) {
    // Copies the slot reference, as the loop variable is gone by the time of a press.
    slot->OnPressListener.Subscribe(this, [this, slot] { OnClickSlot(*slot); });
  }
  combineButton->OnLongPressListener.Subscribe(this, &GimloBenchMenu::Combine);
}

void GimloBenchMenu::OpenMenu() {
  smithMenuBase::OpenMenu();
  EmptyMaterials();
  // Goes through the virtual method so that a derived menu can adjust its material slots to the
  // missing root.
  OnSelectGimlo(*root, nullptr);
  OnChangeSlotStats();
}

void GimloBenchMenu::OnSelectGimlo(GimloBenchSlot& slot, GimloPtr gimlo) {
  slot.SetGimlo(std::move(gimlo));
}

BenchMaterials GimloBenchMenu::Materials() const {
  BenchMaterials materials;
  std::ranges::transform(matSlots, materials.begin(),
                         [](const auto& slot) { return slot->Gimlo(); });
  return materials;
}

int GimloBenchMenu::MaterialCount() const {
  // Counts the nulls and subtracts them: with two empty slots, 3 - 2 gives 1.
  return kMaterialCount - std::ranges::count(Materials(), nullptr, &GimloPtr::get);
}

// Compares addresses, so another gimlo with equal stats does not count as being on the bench.
bool GimloBenchMenu::IsOnBench(const GimloInfo& gimlo) const {
  return root->Gimlo().get() == &gimlo ||
         std::ranges::count(Materials(), &gimlo, &GimloPtr::get) > 0;
}

void GimloBenchMenu::EmptyMaterials() {
  for (const auto& slot : matSlots) slot->SetGimlo(nullptr);
}

void GimloBenchMenu::OnClickSlot(GimloBenchSlot& slot) {
  SoundManager::PlayOneShot(slotClickSound);
  GimloBenchChooser::Request request = RequestFor(slot);
  request.currentSetted = slot.Gimlo() != nullptr;
  request.select = [this, &slot](GimloPtr gimlo) {
    // The slot must change first, since the evaluation after it reads the slots.
    OnSelectGimlo(slot, std::move(gimlo));
    OnChangeSlotStats();
  };
  chooser->OpenMenu(std::move(request));
}

void GimloBenchMenu::OnChangeSlotStats() {
  const GimloPtr& gimlo = root->Gimlo();
  ShowEnchants(*rootEnchantText, gimlo ? gimlo->gimloEnchantStats : std::vector<EnchantStats>());
  const LocString error = Evaluate();
  errorText->SetText(error);
  combineButton->SetInteractable(error.IsEmpty());
}

void GimloBenchMenu::Combine() {
  if (!Evaluate().IsEmpty()) return;
  SoundManager::PlayOneShot(combineSound);
  // Has to come before the materials are removed, because Improve reads them from the slots.
  Improve(*root->Gimlo());
  for (const GimloPtr& material : Materials()) GeneralBagGimlo::Delete(material);
  EmptyMaterials();
  // The enchants of an equipped root have just changed, so the player's equip info is set again.
  if (root->Gimlo()->IsEquiped()) playerEquipInfo::Entity().SetEquip(false);
  ScaleTo(root->gimloImage, 0.8f, 0.1f).Yoyo();
  OnChangeSlotStats();
}

}  // namespace game
