#pragma once

#include <functional>
#include <optional>

#include "core/game.hpp"
#include "engine/base/run.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class HaniwaDataBase;
class OreBlessData;
class SubBoardMenuBase;
class SubBoardMenuContentsBase;

/// The pause page that the back button returns to after a jump to an enchant.
struct PreWindowInfo {
  /// The page that holds `node`, if any does.
  static std::optional<PreWindowInfo> Around(const Node& node);

  Ref<game::SubBoardMenuBase> subBoardMenuBase;
  Ref<game::SubBoardMenuContentsBase> SubBoardMenuContentsBase;
};

/// Opens the catalog at one card. The scene connects these; each plays its own sound.
struct CatalogJumps {
  static CatalogJumps& Current() { return RunLocal<CatalogJumps>(); }

  std::function<void(int enchantId, std::optional<PreWindowInfo>)> OpenEnchantDic = [](auto...) {};
  std::function<void(const OreBlessData*, bool applyFullSet)> OpenOreBlessDic = [](auto...) {};
  /// Without an id, the page opens where it was left.
  std::function<void(std::optional<int> totemId)> OpenTotemDic = [](auto...) {};
  std::function<void(const HaniwaDataBase*)> OpenHaniwaDic = [](auto...) {};
};

/// Makes the links of its node's label open the catalog. They must all name records of one kind;
/// an id that names none is ignored. A tap beside the links goes on to what the label lies on.
class CatalogLinkText : public Component, public PointerClickHandler {
 public:
  /// When set, the links work only while this node is shown.
  Ref<Node> onlyWhileShown;

  void OnCreate() override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual int RecordCount() const = 0;
  virtual void Open(int id) = 0;
};

/// `label.GetNode().Add<ForceOpenEnchantDicText>()`. On a pause page it returns to that page.
class ForceOpenEnchantDicText : public CatalogLinkText {
 protected:
  int RecordCount() const override;
  void Open(int id) override;
};

class ForceOpenOreBlessDicText : public CatalogLinkText {
 public:
  /// Raised after each jump.
  Event<> onOpenDicEvent;

  /// Whether the catalog is to show the blessing with the full-set bonus.
  void SetIsFullSetted(bool judge) { isFullSetted_ = judge; }

 protected:
  int RecordCount() const override;
  void Open(int id) override;

 private:
  bool isFullSetted_ = false;
};

class ForceOpenTotemDicText : public CatalogLinkText {
 protected:
  int RecordCount() const override;
  void Open(int id) override;
};

}  // namespace game
