#pragma once

#include <functional>
#include <vector>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

class CustomButton;
class selectButtonAll;
class selectButtonNormal;

/// One control of a filter window.
class FilterComponent : public Component {
 public:
  /// Raised when the player changes it.
  Event<> OnEditListener;

  virtual void InitSet() = 0;
  /// Each time that its window opens.
  virtual void CheckUnlock() {}
  /// Whether it differs from its default.
  virtual bool IsEditted() const = 0;
  virtual void ResetToDefault() = 0;
};

/// A button for each value that items can have, and an "All" that is lit when no other is.
class filterSectionBase : public FilterComponent {
 public:
  /// Makes the button of the value `index`.
  std::function<selectButtonNormal&(Node& parent, int index)> buttonTemplate;
  Ref<Node> buttonListParent;
  Ref<game::selectButtonAll> selectButtonAll;
  Ref<Label> countText;

  virtual int DataSum() const = 0;
  virtual bool IsUnlocked(int index) const = 0;

  bool AllButtonSelected() const;
  /// Whether the button `index` is lit; false when there is no such button.
  bool IsSelected(int index) const;
  int SelectedCount() const;

  void InitSet() override;
  void CheckUnlock() override;
  bool IsEditted() const override { return !AllButtonSelected(); }
  void ResetToDefault() override;

 protected:
  virtual void UpdateCountText();
  void OnSelectionChanged();

  std::vector<Ref<selectButtonNormal>> selectButtons_;
};

/// Switches between letting through items with any of the chosen values and items with no others.
class filterAndOnlyButton final : public FilterComponent {
 public:
  enum class AndOnlyStats { And, Only };
  static constexpr AndOnlyStats DefaultAndOnlyStats = AndOnlyStats::And;

  Ref<CustomButton> button;
  Ref<Label> buttonText;
  /// What the button is about.
  LocString targetLocStr;
  Event<> OnButtonClickListener;

  AndOnlyStats ThisAndOnlyStats() const { return andOnlyStats_; }
  /// Whether an item passes when `chosen` of its `count` values are among the chosen ones.
  bool Passes(int chosen, int count) const;

  void InitSet() override;
  bool IsEditted() const override { return andOnlyStats_ != DefaultAndOnlyStats; }
  void ResetToDefault() override { Set(DefaultAndOnlyStats); }

 private:
  void Set(AndOnlyStats stats);

  AndOnlyStats andOnlyStats_ = DefaultAndOnlyStats;
};

}  // namespace game
