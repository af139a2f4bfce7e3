#pragma once

#include <functional>

#include "base/smith/bench/bench_rules.hpp"
#include "base/smith/smith_menu_base.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/locale/loc_string.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class bagGimloList;
class CustomButton;
class CustomButtonLongPress;
class GimloView;

/// A place for one gimlo on the bench.
class GimloBenchSlot final : public Component, public PointerDownHandler {
 public:
  Ref<Image> slotImage;
  Ref<GimloView> gimloImage;
  Ref<Label> emptyText;
  Event<> OnPressListener;

  /// Null while the slot is empty.
  const GimloPtr& Gimlo() const { return gimloInfo_; }
  void SetGimlo(GimloPtr gimlo);
  /// While false the slot is grey and ignores presses.
  void SetInteractable(bool interactable);

  void OnPointerDown(const PointerEvent& event) override;

 private:
  GimloPtr gimloInfo_;
  bool interactable_ = true;
};

/// The list that takes the bench's place, and the back button, while a slot is being filled.
class GimloBenchChooser final : public Component {
 public:
  using Condition = std::function<bool(const GimloInfo&)>;

  struct Request {
    Condition inListConditions;
    /// Of the listed gimlos, those that may be taken; empty accepts all.
    Condition checkDecide;
    /// The slot holds a gimlo, which deciding without a selection removes.
    bool currentSetted = false;
    bool resetPos = false;
    /// Gets null for "remove".
    std::function<void(GimloPtr)> select;
  };

  Ref<smithMenuBase> menu;
  Ref<Node> homeWindow;
  Ref<game::bagGimloList> bagGimloList;
  Ref<Node> listParent;
  Ref<CustomButton> decideButton;
  Ref<Label> decideLabel;
  LocString decideLocString;
  LocString removeLocString;

  void OpenMenu(Request request);
  void CloseMenu();

 protected:
  void OnCreate() override;

 private:
  void UpdateDecideButton();
  void OnClickDecide();

  Request request_;
};

/// A sub-menu that uses up three material gimlos to improve the enchants of a root gimlo. Nothing
/// on the bench leaves the bag before that.
class GimloBenchMenu : public smithMenuBase {
 public:
  Ref<GimloBenchSlot> root;
  Ref<Label> rootEnchantText;
  std::array<Ref<GimloBenchSlot>, kMaterialCount> matSlots;
  /// The enchants that the materials would act on.
  Ref<Label> resultText;
  Ref<Label> errorText;
  Ref<GimloBenchChooser> chooser;
  Ref<CustomButtonLongPress> combineButton;
  AudioClip slotClickSound;
  AudioClip combineSound;

  void InitSet(buildingMenu_Smith& menu) override;
  /// Starts with an empty bench.
  void OpenMenu() override;

 protected:
  /// What the chooser is to list for that slot; `currentSetted` and `select` are added here.
  virtual GimloBenchChooser::Request RequestFor(const GimloBenchSlot& slot) const = 0;
  virtual void OnSelectGimlo(GimloBenchSlot& slot, GimloPtr gimlo);
  /// Fills `resultText`, and returns why the bench cannot work yet; empty when it can.
  virtual LocString Evaluate() = 0;
  virtual void Improve(GimloInfo& gimlo) const = 0;

  BenchMaterials Materials() const;
  int MaterialCount() const;
  bool IsOnBench(const GimloInfo& gimlo) const;
  void EmptyMaterials();

 private:
  void OnClickSlot(GimloBenchSlot& slot);
  void OnChangeSlotStats();
  void Combine();
};

}  // namespace game
