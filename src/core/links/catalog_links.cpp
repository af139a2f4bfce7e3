/*
 * Turns a click on a label's link into a jump to a catalog card. CatalogLinkText finds the link
 * and checks its id against RecordCount; the subclasses supply that count and, in Open, call the
 * matching function of CatalogJumps.
 */
#include "core/links/catalog_links.hpp"

#include <charconv>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/pause/sub_board_menu_base.hpp"
#include "core/pause/sub_board_menu_contents_base.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/pointer.hpp"

namespace game {

std::optional<PreWindowInfo> PreWindowInfo::Around(const Node& node) {
  auto* menu = node.GetAbove<game::SubBoardMenuBase>();
  auto* page = node.GetAbove<game::SubBoardMenuContentsBase>();
  // Both the menu and the page must be above the node; with only one there is nothing to return
  // to.
  if (!menu || !page) return {};
  return PreWindowInfo{menu, page};
}

// Text builds labels that let touches through, so clicks would not arrive without this.
void CatalogLinkText::OnCreate() { GetNode().Require<Label>().raycastTarget = true; }

void CatalogLinkText::OnPointerClick(const PointerEvent& event) {
  const std::optional<std::string> link = GetNode().Require<Label>().LinkAt(event.pressPosition);
  if (!link || (onlyWhileShown && !onlyWhileShown->IsShown())) {
    constexpr auto kClick = PointerEventKind::Click;
    Pointer::Send(Pointer::HandlerOf(GetNode().Parent(), kClick), kClick, event);
    return;
  }
  // from_chars leaves the value alone when it fails, so a link that is no number, or too large a
  // one, stays at -1 and is ignored.
  int id = -1;
  std::from_chars(link->data(), link->data() + link->size(), id);
  if (id >= 0 && id < RecordCount()) Open(id);
}

int ForceOpenEnchantDicText::RecordCount() const { return EnchantDataList::Entity().DataSum(); }

void ForceOpenEnchantDicText::Open(int id) {
  CatalogJumps::Current().OpenEnchantDic(id, PreWindowInfo::Around(GetNode()));
}

int ForceOpenOreBlessDicText::RecordCount() const { return OreBlessDataList::Entity().DataSum(); }

void ForceOpenOreBlessDicText::Open(int id) {
  // Blessing 0 belongs to no ore and has no card.
  if (id == 0) return;
  CatalogJumps::Current().OpenOreBlessDic(OreBlessDataList::Get(id), isFullSetted_);
  onOpenDicEvent.Raise();
}

int ForceOpenTotemDicText::RecordCount() const { return TotemDataList::Entity().DataSum(); }

void ForceOpenTotemDicText::Open(int id) { CatalogJumps::Current().OpenTotemDic(id); }

}  // namespace game
