#pragma once

#include "board/catalog/catalog_page.hpp"

namespace game {

class HaniwaDataBase;

/// The parts of haniwa: all the bodies, then all the heads.
class dicHaniwa : public dictionaryContentsBase {
 public:
  void OpenWindow() override;
  int SlotSum() const override;

  void MoveToSlot(const HaniwaDataBase* part);
};

class dicHaniwaSlot : public dicSlot {
 public:
  enum class PartsType { Head, Body };

  Ref<Image> headImg;
  Ref<Image> bodyImg;
  Ref<Label> nameLocStrEvent;
  Ref<Label> detailLocStrEvent;

  bool IsOpen() const override;

 protected:
  void OpenSlot() override;
  void UpdateDisplay() override {}

 private:
  PartsType Type() const;
  const HaniwaDataBase& Part() const;
};

}  // namespace game
