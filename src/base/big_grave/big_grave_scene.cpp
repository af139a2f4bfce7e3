/*
 * Lays out the big grave's page and registers its building on the street. The card on top shows
 * the ghosts, the offer and the remaining uses; below it, the watch button and two notices share
 * one place. The menu class later shows one of those three and fills in the count, so this code
 * only has to store the references it works with.
 */
#include "base/big_grave/big_grave_scene.hpp"

#include "base/big_grave/big_grave_menu.hpp"
#include "base/buildings/plain_buildings.hpp"
#include "base/shop_parts/shop_scene.hpp"
#include "core/data/common/common_data.hpp"

namespace game {
namespace {

using namespace kit;

LocString Entry(const char* key) { return LocString("Building_BigGrave", key); }

void AddGhosts(Node& card) {
  Node& night = Plate(card, "night", TopBand(30, 280, 30), "ui/plate_dark").GetNode();
  for (int rank = 0; rank < kGhostRankCount; ++rank) {
    const auto& data = CommonData::Entity().GetGhostData(static_cast<GhostRank>(rank));
    // Centres the row on rank 1: ranks 0, 1 and 2 get offsets of -270, 0 and 270.
    Image& ghost =
        Picture(night, "ghost", Center((rank - 1) * 270.f, -10, 210, 210), data.stageSpriteFine0);
    // The delay grows by 0.35 per rank, so the ghosts bob out of step.
    AnchoredMoveYTo(ghost, 14, 1.1f).Eased(Ease::InOutSine).Delayed(0.35f * rank).Yoyo(kForever);
  }
}

// Uses the same place as the watch button, which works because just one of them is active at a
// time. The plate is returned for `actionObs`.
Node& AddNotice(Node& page, const char* name, const char* key) {
  Node& plate = Plate(page, name, MainActionPlace(), "ui/plate_dark").GetNode();
  Text(plate, "text", Fill(24, 8, 24, 8), Entry(key), kOutlined.Size(38).Wrapped());
  return plate;
}

}  // namespace

void BuildBigGrave(const HomeBase& home) {
  auto& menu = AddShopPage<buildingMenu_BigGrave>(home, "big_grave", MenuGround::World);
  Node& page = menu.GetNode();
  Node& card = Card(page, "offer", TopBand(kMenuTitleRoom + 10, 620, 40));
  AddGhosts(card);
  Text(card, "detail", TopBand(324, 170, 50), Entry("Detail"), kBody.Wrapped());
  // The 0 is a placeholder until OpenMenu sets the saved count.
  menu.countLocStrEvent = Text(card, "count", BottomBand(36, 84, 50),
                               Entry("Count").With("Count", 0), kHeading.Tint(kRed));

  menu.actionButton = LongPressButton(page, "watch", MainActionPlace(),
                                      {.text = Entry("Watch"), .icon = "icons/video_ad"});
  // Listed in the order of Stats: Usable, nowLoad, noCount. The button must already be assigned,
  // as its node is the first entry.
  menu.actionObs = {menu.actionButton->GetNode(), AddNotice(page, "loading", "Loading"),
                    AddNotice(page, "used_up", "UsedUp")};
  AddBuilding<building_BigGrave>(home, sites::kBigGrave, menu);
}

}  // namespace game
