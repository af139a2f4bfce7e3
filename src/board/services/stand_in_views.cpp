/*
 * Shows what the ad and share services are doing, driven by their events. The ad card opens and
 * closes with CardAds and reads its remaining time every frame, while the toast turns each share
 * result into a short message that fades by itself.
 */
#include "board/services/stand_in_views.hpp"

#include "board/services/ads_manager.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/share/share_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/services/card_ads.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/text/label.hpp"

namespace game {
namespace {

constexpr float kToastFadeSeconds = 0.2f;
constexpr float kToastSeconds = 3;

}  // namespace

void AdCardView::OnCreate() {
  CardAds& ads = CardAds::Current();
  ads.CardOpened.Subscribe(this, [this](const std::string& placementId) {
    // The placement id decides the note: the reward unit's id gets the rewarded text, and any
    // other id the interstitial one.
    const bool rewarded = placementId == AdsManager::Entity().adsReward->AdId();
    note->SetText(LocString("Services", rewarded ? "Ad_Rewarded" : "Ad_Interstitial"));
    timeBar->SetFillAmount(0);
    card->SetActive(true);
  });
  ads.CardClosed.Subscribe(this, [this] { card->SetActive(false); });
  skipButton->OnClickListener.Subscribe([] { CardAds::Current().Skip(); });
}

void AdCardView::OnUpdate() {
  if (!card->IsActive()) return;
  // The bar fills as time runs out: with a quarter of kCardSeconds left it stands at 1 - 0.25 =
  // 0.75.
  timeBar->SetFillAmount(1 - CardAds::Current().SecondsLeft() / CardAds::kCardSeconds);
}

void ShareToast::OnFirstFrame() {
  ShareManager::Entity().Failed.Subscribe(this, [this] { Show("Share_Failed"); });
  ClipboardShareSheet::Current().Shared.Subscribe(
      this, [this](const ClipboardShareSheet::Result& result) {
        // A result without a picture counts as a failure even if the text was copied.
        if (result.picturePath.empty()) return Show("Share_Failed");
        Show(result.textCopied ? "Share_Done" : "Share_PictureOnly");
      });
}

void ShareToast::Show(const char* entry) {
  message->SetText(LocString("Services", entry));
  group->GetNode().SetActive(true);
  // Takes 0.2 + 3 + 0.2 = 3.4 seconds in all, in unscaled time, so a paused game does not hold the
  // toast on screen.
  fade_.SetTween(Sequence(*this)
                     .Append(FadeTo(group, 1, kToastFadeSeconds))
                     .Wait(kToastSeconds)
                     .Append(FadeTo(group, 0, kToastFadeSeconds))
                     .Call([this] { group->GetNode().SetActive(false); })
                     .Unscaled());
}

}  // namespace game
