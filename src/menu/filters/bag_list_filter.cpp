/*
 * Runs the filter window and the list button that opens it. InitSetFilter wires the components
 * once; after that, each change they report sets editFlag_ and refreshes the list button, which
 * wobbles while a filter is on. Closing raises OnCloseWithEditListener only if something was
 * changed since opening, so a list need not rebuild after a mere look. With editFilterSectionSize
 * set, the first two components also share the height of the window, and the one in use grows.
 */
#include "menu/filters/bag_list_filter.hpp"

#include <algorithm>

#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/event_trigger.hpp"
#include "menu/filters/filter_components.hpp"

namespace game {
namespace {

constexpr float kWindowTime = 0.2f;
constexpr float kResizeTime = 0.4f;
constexpr float kEvenSplit = 0.5f;

constexpr float kWobbleLeadIn = 4.5f;
constexpr float kWobbleStepTime = 0.45f;
constexpr float kWobbleRest = 0.5f;
constexpr std::array kWobbleAngles{-3.f, 3.f, -3.f, 3.f, 0.f};

}  // namespace

void bagListFilterBase::InitSetFilter(Label& listFilterButtonText, CustomButton& filterButton) {
  filterButtonText_ = listFilterButtonText;
  filterButton_ = filterButton.GetNode();
  // Needs filterButton_, and must come before SetEditStats, which pauses and restarts the
  // sequence.
  BuildWobble();
  decideButton->OnClickListener.Subscribe(this, &bagListFilterBase::Close);
  resetButton->OnClickListener.Subscribe(this, &bagListFilterBase::Reset);
  for (const auto& component : filterComponents) {
    component->InitSet();
    component->OnEditListener.Subscribe(this, [this] {
      editFlag_ = true;
      SetEditStats();
    });
  }
  if (editFilterSectionSize) {
    // Sizing indexes components 0 and 1 directly, so both must exist when the flag is set.
    EnlargeOnPress(*filterComponents[0], filterSectionSizeTop);
    EnlargeOnPress(*filterComponents[1], filterSectionSizeBottom);
  }
  SetEditStats();
}

// One round lasts 4.5 + 5 x 0.45 + 0.5 = 7.25 seconds. The last angle is 0, so each round ends
// with the button upright.
void bagListFilterBase::BuildWobble() {
  filterButtonSeq_ = Sequence(*this).Wait(kWobbleLeadIn);
  for (const float angle : kWobbleAngles) {
    filterButtonSeq_.Append(RotateTo(filterButton_, angle, kWobbleStepTime).Linear());
  }
  filterButtonSeq_.Wait(kWobbleRest).Loops(kForever).Kept().Pause();
}

void bagListFilterBase::EnlargeOnPress(FilterComponent& section, float listSize) {
  const auto enlarge = [this, listSize] { SetFilterSectionsSize(listSize, true); };
  EventTrigger::Of(section.GetNode())
      .On(PointerEventKind::Down)
      .Subscribe(this, [enlarge](const PointerEvent&) { enlarge(); });
  // A press on one of its buttons counts once it has turned out to be a tap or a drag.
  section.OnEditListener.Subscribe(this, enlarge);
  section.GetNode().GetBelow<myScrollRect>()->StartScrollEvent.Subscribe(this, enlarge);
}

void bagListFilterBase::Open() {
  OpenWindow(nullptr, kWindowTime);
  editFlag_ = false;
  // Repeated at each opening, since more values may have been unlocked in the meantime.
  for (const auto& component : filterComponents) component->CheckUnlock();
}

void bagListFilterBase::Close() {
  CloseWindow(kWindowTime);
  if (editFlag_) OnCloseWithEditListener.Raise();
}

bool bagListFilterBase::HaveEdittedComponent() const {
  return std::ranges::any_of(filterComponents, [](const auto& part) { return part->IsEditted(); });
}

void bagListFilterBase::SetEditStats() {
  const bool edited = HaveEdittedComponent();
  resetButton->SetInteractable(edited);
  filterButtonText_->SetText(LocString("DataList", edited ? "FilterOn" : "FilterOff"));
  filterButtonSeq_.Pause();
  // A pause can catch the button in mid-swing, so it is set upright by hand.
  filterButton_->SetRotation(0);
  if (edited) filterButtonSeq_.Restart();
}

void bagListFilterBase::Reset() {
  for (const auto& component : filterComponents) component->ResetToDefault();
  SetEditStats();
  // ResetToDefault on the components raises no edit event, so the change is recorded here.
  editFlag_ = true;
  if (editFilterSectionSize) SetFilterSectionsSize(kEvenSplit, false);
}

void bagListFilterBase::SetFilterSectionsSize(float listSize, bool playSound) {
  // One touch can arrive as a press, an edit and a scroll; only the first plays the sound and
  // starts the tween.
  if (listSize == sectionSize_) return;
  sectionSize_ = listSize;
  if (playSound) SoundManager::PlaySubButton();
  const Ref<Node> upper = filterComponents[0]->GetNode();
  const Ref<Node> lower = filterComponents[1]->GetNode();
  // The bottom of the upper section and the top of the lower one move as a single edge. At 0.2 the
  // upper section takes the top 80 percent.
  const auto moveBoundary = [upper, lower](float height) {
    upper->SetAnchors({0, height}, upper->AnchorMax());
    lower->SetAnchors(lower->AnchorMin(), {1, height});
  };
  // Starts from the present anchor, so a change in mid-move does not jump.
  sectionSizeTween_.SetTween(
      ValueTo(*this, upper->AnchorMin().y, listSize, kResizeTime, moveBoundary));
}

}  // namespace game
