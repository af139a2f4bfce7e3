/*
 * Puts the ad, rating and sharing managers on one node, and builds the views that show an ad card
 * and the result of a share. The managers and views are not handed to each other: they meet
 * through shared instances such as CardAds::Current() and through the managers' Entity(). Both
 * views live on a canvas of their own layer.
 */
#include "board/services/services_scene.hpp"

#include "board/services/ads_manager.hpp"
#include "board/services/review_requester.hpp"
#include "board/services/stand_in_views.hpp"
#include "core/kit/buttons.hpp"
#include "core/scene/stage_layers.hpp"
#include "core/share/share_manager.hpp"
#include "engine/base/run.hpp"
#include "engine/render/canvas.hpp"
#include "engine/services/card_ads.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/services/store_review.hpp"

namespace game {
namespace {

using namespace kit;

LocString Say(const char* entry) { return LocString("Services", entry); }

// The view component sits on the safe area and not on the screen it toggles, so its own node stays
// active while the ad is hidden. Its OnCreate uses skipButton, so the references must be set
// before that runs.
void BuildAdCard(Node& safeArea) {
  auto& view = safeArea.Add<AdCardView>();
  Node& screen = Box(safeArea, "ad").SetActive(false);
  view.card = screen;
  Backdrop(screen);
  Node& card = Card(screen, "card", Center(0, 90, 920, 1180));
  TitlePlate(card, Say("Ad_Title"), Top(0, -48, 640, 120));
  Picture(card, "picture", Top(0, 130, 480, 480), "app/icon");
  Text(card, "slogan", TopBand(650, 170, 60), Say("Ad_Slogan"), kHeading.Wrapped());
  view.note = Text(card, "note", TopBand(850, 150, 60), {}, kBody.Tint(kWood).Wrapped());
  view.timeBar = Bar(card, "time", BottomBand(80, 48, 70), kGold);
  view.skipButton = Button(screen, "skip", BottomRight(40, 40, 420, 150),
                           {.skin = Skin::Grey,
                            .text = Say("Ad_Skip"),
                            .icon = "icons/skip",
                            .sound = CustomButton::ButtonSoundType::Cancel});
}

void BuildShareToast(Node& safeArea) {
  auto& toast = safeArea.Add<ShareToast>();
  Node& plate = Plate(safeArea, "toast", BottomRight(30, 24, 780, 176), "ui/card").GetNode();
  // Starts inactive and with alpha 0, so the first toast fades in from nothing.
  toast.group = plate.SetActive(false).Add<CanvasGroup>(0);
  Picture(plate, "icon", Left(30, 0, 110, 110), "icons/camera");
  toast.message =
      Text(plate, "message", Fill(156, 12, 24, 20), {}, kBody.Size(34).Left().Wrapped());
}

}  // namespace

void BuildOutsideServices(const StageLayers& layers) {
  Node& node = layers.managers.AddChild("services");
  node.Add<AdsManager>(CardAds::Current());
  node.Add<ReviewRequester>(RunLocal<SilentStoreReview>());
  // ShareToast subscribes to this same sheet; with another one here, it would never hear of a
  // finished share.
  node.Add<ShareManager>().sheet = &ClipboardShareSheet::Current();

  Node& safeArea = AddSafeArea(AddCanvas(layers.root, "services", Layer::Service));
  BuildAdCard(safeArea);
  BuildShareToast(safeArea);
}

}  // namespace game
