#pragma once

#include "core/links/catalog_links.hpp"
#include "core/scene/scene_entity.hpp"

// The ways into the catalog from other windows, which reach them through `CatalogJumps`. One press
// of the back button returns to the window.
namespace game {

class dicEnchant;
class dicHaniwa;
class dicOre;
class dicTotem;

class ForceOpenOreBlessDic : public SceneEntity<ForceOpenOreBlessDic> {
 public:
  Ref<dicOre> oreContents;

  void OpenOreBlessDic(const OreBlessData* oreBlessData, bool applyFullSet);
};

class ForceOpenTotemDic : public SceneEntity<ForceOpenTotemDic> {
 public:
  Ref<dicTotem> totemContents;

  /// Without an index the page opens where it was left. An index of no totem is ignored.
  void OpenTotemDic(std::optional<int> totemIndex = {});
};

class ForceOpenHaniwaDic : public SceneEntity<ForceOpenHaniwaDic> {
 public:
  Ref<dicHaniwa> haniwaContents;

  void OpenHaniwaDic(const HaniwaDataBase* haniwaDataBase);
};

class ForceOpenEnchantDic : public SceneEntity<ForceOpenEnchantDic> {
 public:
  Ref<dicEnchant> enchantContents;

  /// With `preWindowInfo` the back button returns to that page. An index of no enchant is ignored.
  void OpenEnchantDic(int enchantIndex, std::optional<PreWindowInfo> preWindowInfo);
  /// Shows a page at once, as if it had been opened from its menu.
  static void FlashChangeWindow(SubBoardMenuBase& menu, SubBoardMenuContentsBase& contents);
};

/// Points `CatalogJumps` at the four above.
void ConnectCatalogJumps();

}  // namespace game
