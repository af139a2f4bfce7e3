#pragma once

#include "board/catalog/catalog_page.hpp"

namespace engine {
class RectMask;
}

namespace game {

class CustomButton;
class EnchantData;

/// The enchants, on cards that unfold to tell what each does.
class dicEnchant : public dictionaryContentsBase {
 public:
  void OpenWindow() override;
  int SlotSum() const override;

  /// Unfolds a card and scrolls to it. An index that names no card is ignored.
  void ForceOpenSlot(int enchantIndex);
  /// Whether the player had got an ore of the group when the page opened.
  bool OreGroupIsOpen(int groupID) const { return oreGroupIsOpenList_.at(groupID); }

 private:
  void SetGroupOpenList();

  std::vector<bool> oreGroupIsOpenList_;
};

class dicEnchantSlot : public dicSlot {
 public:
  static constexpr Vec2 kFoldedSize{940, 200};
  static constexpr Vec2 kOpenSize{940, 500};

  Ref<CustomButton> button;
  Ref<RectMask> mask;
  Ref<Node> arrowRect;
  Ref<Image> iconImg;
  Ref<Label> nameLocStrEvent;
  Ref<Label> detailLocStrEvent;
  Ref<Label> enchantGroupText;

  bool IsOpen() const override;
  void InitSet(int i) override;
  void OnClick();
  void ForceOpenDetail();

 protected:
  void OpenSlot() override;
  void UpdateDisplay() override;

 private:
  const EnchantData& targetEnchantData() const;
  void StartFold(bool open);

  bool whileAnim_ = false;
  bool detailOpened_ = false;
};

}  // namespace game
