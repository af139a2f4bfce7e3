#pragma once

#include <vector>

#include "core/pause/sub_board_menu_contents_base.hpp"
#include "engine/locale/locale.hpp"

namespace engine {
class ScrollView;
}

namespace game {

/// The card of one record. It stays covered until the player has met the thing.
class dicSlot : public Component {
 public:
  Ref<Node> contentOb;
  Ref<Node> coverOb;

  virtual bool IsOpen() const = 0;
  /// `i` is the card's place on its page.
  virtual void InitSet(int i) { index_ = i; }
  /// Uncovers the card if its time has come, and refreshes it if it is uncovered.
  void UpdateSlot();

  /// For laying out the scene: flips between the content and the cover.
  void SwitchStats();

 protected:
  /// Once, on uncovering: overrides fill in what never changes.
  virtual void OpenSlot();
  virtual void UpdateDisplay() = 0;

  int index_ = 0;

 private:
  bool opened_ = false;
};

/// A catalog page: a scrolling list with one card for each record of a table.
class dictionaryContentsBase : public SubBoardMenuContentsBase {
 public:
  Template<dicSlot> slotTemplate;
  Ref<ScrollView> scrollView;

  void InitSet() override;
  void OpenWindow() override;
  void CloseWindow() override;
  virtual int SlotSum() const = 0;

 protected:
  virtual void OnChangeLocale(Locale /*locale*/) { UpdateSlots(); }

  void UpdateSlots();
  bool HasSlot(int index) const { return index >= 0 && index < std::ssize(dicSlots_); }
  /// Brings a card to the middle of the view a frame later, when the list has been laid out. An
  /// index that names no card is ignored.
  void ScrollToSlot(int index);

  std::vector<Ref<dicSlot>> dicSlots_;

 private:
  Routine ScrollNextFrame(int index);
};

}  // namespace game
