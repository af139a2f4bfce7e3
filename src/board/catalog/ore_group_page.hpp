#pragma once

#include "board/catalog/catalog_page.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class EnchantData;
class OreGroupData;

/// The ore groups, on cards that unfold to show their ores and their enchants.
class dicOreGroup : public dictionaryContentsBase {
 public:
  int SlotSum() const override;
};

/// One enchant of a group. Once it is uncovered, a tap leads to its own card and back.
class dicOreGroupSlotEnchantSlot : public Component, public PointerClickHandler {
 public:
  /// Holds the icon and the name.
  Ref<Node> contentOb;
  Ref<Image> iconImg;
  Ref<Label> nameLocStrEvent;
  Ref<Node> coverOb;

  void InitSet(const EnchantData* enchant);
  void CheckOpen();
  void OnPointerClick(const PointerEvent& event) override;

 private:
  const EnchantData* enchantData_ = nullptr;
};

class dicOreGroupSlot : public dicSlot, public PointerClickHandler {
 public:
  static constexpr float defaultSizeY = 200;
  /// The part of the detail area above the enchants.
  static constexpr float kOreRowHeight = 160;

  Ref<Image> typeImg;
  Ref<Label> nameLocStrEvent;
  Ref<Node> arrowRTM;
  Ref<Node> detailRTM;
  std::vector<Ref<Image>> oreImages;
  /// Has a `ManualVerticalLayout`.
  Ref<Node> enchantSlotParent;
  Template<dicOreGroupSlotEnchantSlot> enchantSlotTemplate;

  bool IsOpen() const override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OpenSlot() override;
  void UpdateDisplay() override;

 private:
  const OreGroupData& targetOreGroupData() const;

  std::vector<Ref<dicOreGroupSlotEnchantSlot>> enchantSlots_;
  float expandSizeY_ = defaultSizeY;
  bool whileAnim_ = false;
  bool detailOpened_ = false;
};

}  // namespace game
