#pragma once

#include "board/catalog/catalog_page.hpp"

namespace game {

class TotemData;

/// The totems, with their effects and the enchants that they bring.
class dicTotem : public dictionaryContentsBase {
 public:
  int SlotSum() const override;

  void ForceOpenSlot(int index) { ScrollToSlot(index); }
};

class dicTotemSlot : public dicSlot {
 public:
  Ref<Image> totemImage;
  Ref<Label> nameLocStrEvent;
  Ref<Label> detailLocStrEvent;
  Ref<Label> enchantText;

  bool IsOpen() const override;

 protected:
  void OpenSlot() override;
  void UpdateDisplay() override;

 private:
  const TotemData& targetTotemData() const;
};

}  // namespace game
