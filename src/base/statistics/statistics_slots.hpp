/*
 * Defines the slots of the records page, one class for each kind of figure. A slot overrides
 * GetValueStr to say what it shows, and the shared SetValue writes that text and the unit into the
 * label. Two classes override SetValue as well, to treat a missing record differently.
 */
#pragma once

#include <string>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

/// One figure of the records page.
class statisticsSlot : public Component {
 public:
  // Must be set before SetValue is called, which writes to it unchecked.
  Ref<Label> valueText;
  /// Optional.
  LocString unitLocString;

  virtual void SetValue();
  virtual std::string GetValueStr() const = 0;
  // Resolved anew on each call, so running SetValue again is enough to follow a change of
  // language.
  std::string GetUnitStr() const { return unitLocString.Resolve(); }
};

class blockBreak_statisticsSlot final : public statisticsSlot {
 public:
  std::string GetValueStr() const override;
};

class clearTime_statisticsSlot final : public statisticsSlot {
 public:
  /// Shown only while there is a record to share.
  Ref<Node> shareButtonOb;

  void SetValue() override;
  std::string GetValueStr() const override;
};

class createGimlo_statisticsSlot final : public statisticsSlot {
 public:
  std::string GetValueStr() const override;
};

class getChest_statisticsSlot final : public statisticsSlot {
 public:
  std::string GetValueStr() const override;
};

class getCoin_statisticsSlot final : public statisticsSlot {
 public:
  std::string GetValueStr() const override;
};

class getOre_statisticsSlot final : public statisticsSlot {
 public:
  std::string GetValueStr() const override;
};

class playTime_statisticsSlot final : public statisticsSlot {
 public:
  std::string GetValueStr() const override;
};

class reachDeepest_statisticsSlot final : public statisticsSlot {
 public:
  std::string GetValueStr() const override;
};

class ruinClearCount_statisticsSlot final : public statisticsSlot {
 public:
  // Used directly as the index into the saved clear counts; a rank outside them makes at() throw.
  int ruinRank = 1;

  void SetValue() override;
  std::string GetValueStr() const override;
};

}  // namespace game
