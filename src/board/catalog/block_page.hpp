#pragma once

#include "board/catalog/catalog_page.hpp"

namespace game {

/// The kinds of earth and rock, with how many of each the player has broken.
class dicBlock : public dictionaryContentsBase {
 public:
  int SlotSum() const override;
};

class dicBlockSlot : public dicSlot {
 public:
  Ref<Image> blockImg;
  Ref<Label> nameLocStrEvent;
  Ref<Label> hpText;
  /// Its string has the variable "Value".
  Ref<Label> destroyCountLocStrEvent;

  bool IsOpen() const override { return DestroyedCount() > 0; }

 protected:
  void OpenSlot() override;
  void UpdateDisplay() override;

 private:
  int DestroyedCount() const;
};

}  // namespace game
